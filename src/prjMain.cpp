// Start-up: the command line, the learner's language, the application with its title, the main
// window, and the message loop.

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "commandline.h"
#include "frmMain.h"
#include "language.h"
#include "accessibility/accessible.h"
#include "widgets/pixels.h"
#include "practice/school.h"
#include "schoolchoice.h"

namespace {

// Prints an answer that needs no window in the language --language asks for, or else the one the
// desktop's settings choose: the catalogues need an application object, and a core one needs no
// display. The line is read again once the catalogue is in, so that what it prints is in it.
int PrintWithoutWindow(int argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    const TCommandLineAnswer first = ReadCommandLine(QCoreApplication::arguments());
    InstallLanguage(first.language.isEmpty() ? LanguageFromEnvironment() : first.language);
    return PrintAnswer(ReadCommandLine(QCoreApplication::arguments()));
}

} // namespace

int main(int argc, char *argv[])
{
    // The whole command line is decided before Qt's window system starts: --help, --version, a
    // refused line and an unknown language are answered without a display, in the learner's
    // language. Qt's own options are left in argv for QApplication to take out.
    const TCommandLineAnswer answer = ReadCommandLine(ArgumentList(argc, argv));
    if (answer.kind != TCommandLineAnswer::Kind::Start)
        return PrintWithoutWindow(argc, argv);

    QApplication application(argc, argv);
    InstallLanguage(answer.language.isEmpty() ? LanguageFromEnvironment() : answer.language);
    // Before anything asks for an accessible interface, so the application's is ours too.
    InstallAccessibleInterfaces();

    // The title is the application's name rather than its display name, so that the platform
    // does not append it to the window's caption; the error boxes read it back as their caption.
    QApplication::setApplicationName(QStringLiteral("TLM"));
    QApplication::setWindowIcon(PreparedIcon(QStringLiteral(":/assets/tallimo.ico")));
    // The desktop entry's name, so that a desktop links the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLIMO_APP_ID));

    TForm1 form;
    // The school --school names, else the desktop region's (de_AT writes as Austria's schools do);
    // --division-layout sets its long division apart.
    form.SetSchool(answer.school.isEmpty() ? DesktopSchool(InstalledLanguage(), QLocale::system().name())
                                           : *practice::FindSchool(answer.school.toStdString()));
    form.SetDivisionLayout(answer.divisionLayout);
    form.SetZoom(answer.zoom);
    form.show();
    return QApplication::exec();
}
