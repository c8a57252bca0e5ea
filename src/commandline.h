#pragma once
// The program's command line, read whole before Qt starts, so that every answer but Start needs no
// display. It knows --help (-h) and --version (-v), both answered without a window, --language CODE
// (-l CODE), the language to speak, --school CODE, the school whose way the "Show how" window writes
// in, --division-layout english|german, which sets that window's long division apart, --zoom
// PERCENT, the zoom the window opens at (a whole percentage, with or without its "%"), and
// Qt's own options (-platform, -style, -reverse and the like), which it reads past with their values
// and leaves for QApplication to act on. Any other option or argument is refused with the usage.

#include <QString>
#include <QStringList>

#include "divisionlayout.h"

// What a command line asks for, and the text to print in answer.
struct TCommandLineAnswer {
    enum class Kind {
        Start,        // open the window (in `language` when one is given)
        Help,         // print the usage on standard output; exit status 0
        Version,      // print "tallimo <version>" on standard output; exit status 0
        Unreadable,   // print the complaint and the usage on standard error; exit status 2
        UnknownLanguage, // --language with a code not shipped: print it and the list of codes on
                         // standard error; exit status 2
        UnknownSchool,   // --school with a code no school has: print it and the list of schools on
                         // standard error; exit status 2
    };
    Kind kind = Kind::Start;
    QString text;   // what to print, ending in a line break; empty for Start
    QString language; // the shipped language code --language asked for; empty without it
    // For Start: the code of the school row --school asked for ("de_AT" for "AT"); empty without it.
    QString school = QString();
    // For Start: the layout of long division --division-layout asks for (FromLanguage without it).
    TDivisionLayout divisionLayout = TDivisionLayout::FromLanguage;
    // For Start: the zoom step --zoom asks for, the one nearest its percentage (100 without it).
    int zoom = 100;
};

// Reads `arguments`, the program's name first as in main's argv. The texts are in the language
// whose catalogue is installed. An unknown option, an option without its value or any argument
// outside an option makes the whole line Unreadable, even beside --help or --version.
TCommandLineAnswer ReadCommandLine(const QStringList &arguments);

// The arguments of main as a list, for reading before QApplication exists.
QStringList ArgumentList(int argc, const char *const *argv);

// Prints the answer's text where its kind says and returns the exit status for it.
int PrintAnswer(const TCommandLineAnswer &answer);
