#pragma once
// The learner's language: which of the shipped catalogues the program speaks, chosen from the
// command line or from the desktop's settings, and installing that catalogue with Qt's own.

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

// A language Tallimo ships: its catalogue's code ("de", "pt_BR") and its name in itself.
struct TLanguage {
    const char *code;
    const char *name;
};

// The shipped languages, English (the source language) first, the others by code.
std::span<const TLanguage> ShippedLanguages();

// The codes of the shipped languages, in the order above.
QStringList ShippedLanguageCodes();

// The shipped language for one locale name as a desktop or a user writes it: "de", "de_AT",
// "de-AT", "de_AT.UTF-8", "sr_RS@latin", "C" and "POSIX" (English). The exact language and
// region first, then the base language, then the language of its own country ("pt" and pt_AO get
// pt_PT), then the first shipped variant of the same language. Case does not matter. The empty
// text when nothing shipped matches.
QString MatchLanguage(const QString &locale);

// The language from the desktop's settings in the order Qt reads them: each entry of LANGUAGE
// (a colon-separated list), then LC_ALL, LC_MESSAGES and LANG. The first that matches a shipped
// language wins; English when none does. `variable` reads one environment variable.
QString LanguageFromEnvironment(const std::function<QString(const char *name)> &variable);

// The same, read from the process's environment.
QString LanguageFromEnvironment();

// Installs the catalogue of the shipped language `code` into the application, and Qt's own
// catalogue for it (the standard buttons' words, the layout direction) unless it is English:
// Qt's catalogue comes only with a language of ours, so that no box mixes two languages. A
// region's catalogue ("es_MX", beside "es") holds only the words its country says otherwise, and
// is installed over its language's, which gives every other word.
// Replaces what an earlier call installed. Needs the application object. Returns false, and
// installs nothing, for a code that is not shipped or a catalogue that does not load. The
// program's default locale (QLocale()) becomes the language's, with the desktop's region when it
// is the same language.
bool InstallLanguage(const QString &code);

// The language installed last ("en" before any).
QString InstalledLanguage();

// The language whose version of the pictures with words the window shows: the installed one, or
// for a region's catalogue without words of its own for the pictures, its language's, whose
// pictures then say what the region's window says.
QString PicturesLanguage();
