#pragma once
// Texts the practice logic hands to the window: an English source text with numbered places
// (%1 ... %9) and the arguments that fill them. The logic never words anything in the learner's
// language itself: the window looks the source up in its catalogue and fills the same places,
// while the logic's own English rendering (its tests, its messages) fills them here.

#include <string>
#include <string_view>
#include <vector>

namespace practice {

// Where a text stands (the catalogue's context) and its English source, both literals that
// outlive the program. The source is UTF-8, as the catalogue reads it, and holds only characters
// of Windows-1252 (the division sign "÷" is one), so that its English rendering is exact.
struct TTextSource {
    const char *context;
    const char *source;
};

// Marks an English source text for the translators' catalogue: the catalogue tool is told to
// read this macro as Qt's QT_TRANSLATE_NOOP, so a translator's comment ("//: ...") on the line
// before it reaches the translator. At run time it is just the pair.
#define PRACTICE_TEXT(context, source) ::practice::TTextSource{context, source}

// A text and the arguments of its places, in order: args[0] fills %1.
struct TText {
    TTextSource source;
    std::vector<std::string> args;
};

// Fills the places %1 ... %9 of `pattern` with `args` in one pass, so an argument that itself
// holds "%2" is copied as it stands. A place without an argument, and a % not followed by a
// digit 1-9, stay as they are.
std::string FillPlaces(std::string_view pattern, const std::vector<std::string> &args);

// The text in English, in Windows-1252: its source, converted from UTF-8, with the places filled.
// A character of the source that Windows-1252 cannot hold becomes "?".
std::string English(const TText &text);

} // namespace practice
