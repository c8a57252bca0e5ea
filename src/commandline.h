#pragma once
// The program's command line. It knows three options: --help (-h) and --version (-v), both answered
// without a window, and --language CODE (-l CODE), the language to speak; Qt's own options (-platform, -style, -reverse and the like) are taken out by
// QApplication before the last reading. Any other option or argument is refused with the usage.

#include <QString>
#include <QStringList>

// What a command line asks for, and the text to print in answer.
struct TCommandLineAnswer {
    enum class Kind {
        Start,        // open the window (in `language` when one is given)
        Help,         // print the usage on standard output; exit status 0
        Version,      // print "tallimo <version>" on standard output; exit status 0
        Unreadable,   // print the complaint and the usage on standard error; exit status 2
        UnknownLanguage, // --language with a code not shipped: print it and the list of codes on
                         // standard error; exit status 2
    };
    Kind kind = Kind::Start;
    QString text;   // what to print, ending in a line break; empty for Start
    QString language; // the shipped language code --language asked for; empty without it
};

// Reads `arguments`, the program's name first as in main's argv. The texts are in the language
// whose catalogue is installed. An unknown option or any argument
// outside an option makes the whole line Unreadable, even beside --help or --version: read before
// QApplication exists, that only means the line may still hold Qt's own options.
TCommandLineAnswer ReadCommandLine(const QStringList &arguments);

// The arguments of main as a list, for reading before QApplication exists.
QStringList ArgumentList(int argc, const char *const *argv);

// Prints the answer's text where its kind says and returns the exit status for it.
int PrintAnswer(const TCommandLineAnswer &answer);
