// Start-up: the command line, the learner's language, the application with its title, the main
// window, and the message loop.

#include <QApplication>
#include <QIcon>

#include "commandline.h"
#include "frmMain.h"
#include "language.h"

namespace {

// Installs the language --language asks for, or else the one the desktop's settings choose, and
// reads the line again, so that what it prints is in that language.
TCommandLineAnswer SpeakLanguage(const TCommandLineAnswer &answer)
{
    InstallLanguage(answer.language.isEmpty() ? LanguageFromEnvironment() : answer.language);
    return answer.kind == TCommandLineAnswer::Kind::Start ? answer : ReadCommandLine(QCoreApplication::arguments());
}

// Prints an answer that needs no window: the catalogues need an application object, and a core
// one needs no display.
int PrintWithoutWindow(int argc, char *argv[])
{
    QCoreApplication core(argc, argv);
    return PrintAnswer(SpeakLanguage(ReadCommandLine(QCoreApplication::arguments())));
}

} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and an unknown language are answered before Qt's window system starts, so
    // they need no display. A line that still holds Qt's own options reads as unreadable here and
    // is read again once QApplication took them out.
    using Kind = TCommandLineAnswer::Kind;
    if (const Kind early = ReadCommandLine(ArgumentList(argc, argv)).kind;
        early == Kind::Help || early == Kind::Version || early == Kind::UnknownLanguage)
        return PrintWithoutWindow(argc, argv);

    QApplication application(argc, argv);
    if (const TCommandLineAnswer answer = SpeakLanguage(ReadCommandLine(QApplication::arguments()));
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
