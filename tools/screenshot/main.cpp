// Renders the main window's two pages to PNG files, for the README and for looking at the layout:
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
    return ok ? 0 : 1;
}
