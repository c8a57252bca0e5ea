#pragma once
// The practice logic's texts in the learner's language.

#include <QString>

#include "practice/text.h"

// Looks the text's source up in the installed catalogues (its own English source when none has
// it) and fills its places %1 ... %9 with its arguments, which are Windows-1252 bytes. The words
// never pass through the single-byte code page: Polish and Russian reach the screen as written.
QString Words(const practice::TText &text);

// The operator sign of a practice type (0 addition ... 3 division) as the learner's schools write
// it on screen: between the digit counts, in the worked line and in the "Show how" window.
QString ShownSign(int practiceType);

// The same sign as speech reads it best: a true minus and times sign in English, the spoken word
// where the language's speech reads the school's sign badly. Every text a screen reader gets
// takes its sign from here; the screen keeps the signs above.
QString SpokenSign(int practiceType);

// The equals sign as speech reads it best: "=", or the word where speech drops the sign.
QString SpokenEquals();

// A text shown on screen as a screen reader gets it: each sign standing alone between blanks
// ("13 - 8 = 5", "2 x 4", "1001 : 7") and the minus of a negative number ("-38") become their
// spoken forms above. Digits stay digits; every other character stays as it is.
QString SpokenText(const QString &shown);
