#pragma once
// The program's command line. It knows --help (-h) and --version (-v), both answered without a
// window, and --division-layout english|german for the "Show how" window; Qt's own options (-platform, -style, -reverse and the like) are taken out by
// QApplication before the last reading. Any other option or argument is refused with the usage.

#include <QString>
#include <QStringList>

#include "divisionlayout.h"

// What a command line asks for, and the text to print in answer.
struct TCommandLineAnswer {
    enum class Kind {
        Start,        // no options: open the window
        Help,         // print the usage on standard output; exit status 0
        Version,      // print "tallimo <version>" on standard output; exit status 0
        Unreadable,   // print the complaint and the usage on standard error; exit status 2
    };
    Kind kind = Kind::Start;
    QString text;   // what to print, ending in a line break; empty for Start
    // For Start: the layout of long division --division-layout asks for (FromLanguage without it).
    TDivisionLayout divisionLayout = TDivisionLayout::FromLanguage;
};

// Reads `arguments`, the program's name first as in main's argv. An unknown option or any argument
// outside an option makes the whole line Unreadable, even beside --help or --version: read before
// QApplication exists, that only means the line may still hold Qt's own options.
TCommandLineAnswer ReadCommandLine(const QStringList &arguments);

// The arguments of main as a list, for reading before QApplication exists.
QStringList ArgumentList(int argc, const char *const *argv);

// Prints the answer's text where its kind says and returns the exit status for it.
int PrintAnswer(const TCommandLineAnswer &answer);
