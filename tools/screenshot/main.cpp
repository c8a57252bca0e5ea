// Renders the main window's two pages, and in English the "Show how" window on one problem of each
// type, to PNG files, for the README and for looking at the layout:
//   tallimo_screenshot <folder> [<language>]   (QT_QPA_PLATFORM=offscreen needs no display)
// The workspace is shown as the learner meets it: division picked, one block answered. With a
// language code, the window speaks that language and the files are named after it
// (workspace-de.png); without one, it is English.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

#include "frmMain.h"
#include "language.h"

namespace {

bool Save(QWidget &window, const QString &path)
{
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

template <typename T = QWidget>
T *Control(const TForm1 &form, const char *name)
{
    return form.findChild<T *>(QString::fromLatin1(name));
}

// The "Show how" window on block A of `picture`'s type, as F1 opens it after the answer.
struct TShowHowShot {
    const char *file;
    const char *picture;
    const char *first, *second, *answer, *remainder;
    TDivisionLayout layout;
};
constexpr TShowHowShot ShowHowShots[] = {
    {"showhow-addition.png", "SpeedButton2", "47", "85", "122", nullptr, TDivisionLayout::English}, // wrong
    {"showhow-subtraction.png", "SpeedButton1", "503", "278", "225", nullptr, TDivisionLayout::English},
    {"showhow-multiplication.png", "SpeedButton3", "123", "45", "5535", nullptr, TDivisionLayout::English},
    {"showhow-division.png", "SpeedButton4", "1001", "7", "143", "0", TDivisionLayout::English},
    {"showhow-division-german.png", "SpeedButton4", "1001", "7", "143", "0", TDivisionLayout::German},
};

bool SaveShowHow(const TShowHowShot &shot, const QDir &folder)
{
    TForm1 form;
    form.SetDivisionLayout(shot.layout);
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return false;
    QTest::mouseClick(Control<QAbstractButton>(form, shot.picture), Qt::LeftButton);
    Control<QLineEdit>(form, "addA1")->setText(QString::fromLatin1(shot.first));
    Control<QLineEdit>(form, "AddA2")->setText(QString::fromLatin1(shot.second));
    auto *answer = Control<QLineEdit>(form, "AddA3");
    answer->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(answer, QString::fromLatin1(shot.answer));
    if (shot.remainder) {
        QTest::keyClick(answer, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(shot.remainder));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTest::qWait(50);
    return form.ShowHowWindow() && Save(*form.ShowHowWindow(), folder.filePath(QString::fromLatin1(shot.file)));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TLM"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    if (!InstallLanguage(language)) {
        std::fprintf(stderr, "no language '%s'\n", qPrintable(language));
        return 2;
    }
    const QString suffix = language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;

    TForm1 form;
    form.show();
    bool ok = Save(form, folder.filePath(QStringLiteral("welcome%1.png").arg(suffix)));

    practice::RandSeed(2026);
    QTest::mouseClick(form.findChild<QAbstractButton *>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
    auto *answer = form.findChild<QLineEdit *>(QStringLiteral("AddA3"));
    auto *first = form.findChild<QLineEdit *>(QStringLiteral("addA1"));
    auto *second = form.findChild<QLineEdit *>(QStringLiteral("AddA2"));
    const int dividend = first->text().toInt(), divisor = second->text().toInt();
    QTest::keyClicks(answer, QString::number(dividend / divisor));
    QTest::keyClick(answer, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QString::number(dividend % divisor));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ok = Save(form, folder.filePath(QStringLiteral("workspace%1.png").arg(suffix))) && ok;
    form.hide();

    if (suffix.isEmpty())
        for (const TShowHowShot &shot : ShowHowShots)
            ok = SaveShowHow(shot, folder) && ok;
    return ok ? 0 : 1;
}
