// Start-up: the command line, the application with its title, the main window, and the message loop.

#include <QApplication>
#include <QIcon>

#include "commandline.h"
#include "frmMain.h"
#include "widgets/accessible.h"

int main(int argc, char *argv[])
{
    // --help and --version are answered before Qt starts, so they need no display. A line that still
    // holds Qt's own options reads as unreadable here and is read again once QApplication took them out.
    if (const TCommandLineAnswer early = ReadCommandLine(ArgumentList(argc, argv));
        early.kind == TCommandLineAnswer::Kind::Help || early.kind == TCommandLineAnswer::Kind::Version)
        return PrintAnswer(early);

    QApplication application(argc, argv);
    // Before anything asks for an accessible interface, so the application's is ours too.
    InstallAccessibleInterfaces();
    if (const TCommandLineAnswer answer = ReadCommandLine(QApplication::arguments());
        answer.kind != TCommandLineAnswer::Kind::Start)
        return PrintAnswer(answer);

    // The title is the application's name rather than its display name, so that the platform
    // does not append it to the window's caption; the error boxes read it back as their caption.
    QApplication::setApplicationName(QStringLiteral("TLM"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/tallimo.ico")));
    // The desktop entry's name, so that a desktop links the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLIMO_APP_ID));

    TForm1 form;
    form.show();
    return QApplication::exec();
}
