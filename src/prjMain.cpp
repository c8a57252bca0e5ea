// Start-up: the command line, the application with its title, the main window, and the message loop.

#include <QApplication>
#include <QIcon>

#include "commandline.h"
#include "frmMain.h"

int main(int argc, char *argv[])
{
    // The whole command line is decided before Qt starts: --help, --version and a refused line are
    // answered without a display. Qt's own options are left in argv for QApplication to take out.
    const TCommandLineAnswer answer = ReadCommandLine(ArgumentList(argc, argv));
    if (answer.kind != TCommandLineAnswer::Kind::Start)
        return PrintAnswer(answer);

    QApplication application(argc, argv);

    // The title is the application's name rather than its display name, so that the platform
    // does not append it to the window's caption; the error boxes read it back as their caption.
    QApplication::setApplicationName(QStringLiteral("TLM"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/tallimo.ico")));
    // The desktop entry's name, so that a desktop links the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLIMO_APP_ID));

    TForm1 form;
    form.SetDivisionLayout(answer.divisionLayout);
    form.show();
    return QApplication::exec();
}
