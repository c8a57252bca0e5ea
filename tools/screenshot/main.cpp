// Renders the main window's two pages, and in English the "Show how" window on one problem of each
// type, to PNG files, for the README and for looking at the layout:
//   tallimo_screenshot <folder> [<language>]   (QT_QPA_PLATFORM=offscreen needs no display)
// The workspace is shown as the learner meets it: division picked, one block answered. With a
// language code, the window speaks that language and the files are named after it
// (workspace-de.png); without one, it is English, and the workspace is also rendered at 200 %
// (workspace-200.png).

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

#include "frmMain.h"
#include "language.h"
#include "practice/school.h"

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

// The "Show how" window on block A of `picture`'s type, as F1 opens it after the answer, in the
// language the tool runs in (and, in English, the school's way the window's language gives).
struct TShowHowShot {
    const char *language;
    const char *file;
    const char *picture;
    const char *first, *second, *answer, *remainder;
    TDivisionLayout layout;
    const char *school = nullptr; // a school row of the language's other countries
};
constexpr TShowHowShot ShowHowShots[] = {
    {"en", "showhow-addition.png", "SpeedButton2", "47", "85", "122", nullptr, TDivisionLayout::English}, // wrong
    {"en", "showhow-subtraction.png", "SpeedButton1", "503", "278", "225", nullptr, TDivisionLayout::English},
    {"en", "showhow-multiplication.png", "SpeedButton3", "123", "45", "5535", nullptr, TDivisionLayout::English},
    {"en", "showhow-division.png", "SpeedButton4", "1001", "7", "143", "0", TDivisionLayout::English},
    {"en", "showhow-division-german.png", "SpeedButton4", "1001", "7", "143", "0", TDivisionLayout::German},
    // Each school's own way, in its language: one division and one subtraction.
    {"fr", "showhow-division-fr.png", "SpeedButton4", "975", "4", "243", "3", TDivisionLayout::FromLanguage},
    {"fr", "showhow-subtraction-fr.png", "SpeedButton1", "503", "178", "335", nullptr, TDivisionLayout::FromLanguage},
    {"es", "showhow-division-es.png", "SpeedButton4", "975", "4", "243", "3", TDivisionLayout::FromLanguage},
    {"es", "showhow-subtraction-es.png", "SpeedButton1", "503", "178", "335", nullptr, TDivisionLayout::FromLanguage},
    {"de", "showhow-division-de.png", "SpeedButton4", "975", "4", "243", "3", TDivisionLayout::FromLanguage},
    {"de", "showhow-subtraction-de.png", "SpeedButton1", "503", "178", "335", nullptr, TDivisionLayout::FromLanguage},
    {"pl", "showhow-division-pl.png", "SpeedButton4", "1215", "4", "303", "3", TDivisionLayout::FromLanguage},
    {"pl", "showhow-subtraction-pl.png", "SpeedButton1", "503", "178", "335", nullptr, TDivisionLayout::FromLanguage},
    {"nl", "showhow-division-nl.png", "SpeedButton4", "1001", "7", "143", "0", TDivisionLayout::FromLanguage},
    {"nl", "showhow-subtraction-nl.png", "SpeedButton1", "503", "178", "335", nullptr, TDivisionLayout::FromLanguage},
    {"ru", "showhow-division-ru.png", "SpeedButton4", "1215", "4", "303", "3", TDivisionLayout::FromLanguage},
    {"ru", "showhow-subtraction-ru.png", "SpeedButton1", "503", "178", "335", nullptr, TDivisionLayout::FromLanguage},
    // Children's wrong answers, each told in the method of its school's paper.
    {"en", "mistake-en_US.png", "SpeedButton3", "581", "57", "38117", nullptr, TDivisionLayout::FromLanguage},
    {"en", "mistake-en_GB.png", "SpeedButton4", "975", "4", "211", "1", TDivisionLayout::FromLanguage, "en_GB"},
    {"de", "mistake-de.png", "SpeedButton3", "123", "45", "1107", nullptr, TDivisionLayout::FromLanguage},
    {"de", "mistake-de_AT.png", "SpeedButton4", "4012", "4", "13", "0", TDivisionLayout::FromLanguage, "de_AT"},
    {"fr", "mistake-fr.png", "SpeedButton1", "503", "278", "335", nullptr, TDivisionLayout::FromLanguage},
    {"es", "mistake-es.png", "SpeedButton1", "52", "17", "45", nullptr, TDivisionLayout::FromLanguage},
    {"nl", "mistake-nl.png", "SpeedButton4", "645", "5", "12", "0", TDivisionLayout::FromLanguage},
    {"ru", "mistake-ru.png", "SpeedButton1", "904", "237", "577", nullptr, TDivisionLayout::FromLanguage},
};

bool SaveShowHow(const TShowHowShot &shot, const QDir &folder)
{
    TForm1 form;
    form.SetDivisionLayout(shot.layout);
    if (shot.school)
        form.SetSchool(*practice::FindSchool(shot.school));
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
    // In English, the same workspace at 200 %, as Ctrl+Plus makes it.
    if (suffix.isEmpty()) {
        form.SetZoom(200);
        ok = Save(form, folder.filePath(QStringLiteral("workspace-200.png"))) && ok;
        form.SetZoom(100);
    }
    form.hide();

    for (const TShowHowShot &shot : ShowHowShots)
        if (language == QLatin1String(shot.language))
            ok = SaveShowHow(shot, folder) && ok;
    return ok ? 0 : 1;
}
