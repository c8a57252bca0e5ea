// Start-up: the application with its title, the main window, and the message loop.

#include <QApplication>
#include <QIcon>

#include "frmMain.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The title is the application's name rather than its display name, so that the platform
    // does not append it to the window's caption; the error boxes read it back as their caption.
    QApplication::setApplicationName(QStringLiteral("TLM"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/tallimo.ico")));

    TForm1 form;
    form.show();
    return QApplication::exec();
}
