#pragma once
// The practice logic's texts in the learner's language.

#include <QString>

#include "practice/text.h"

// How the signs of a number worked out in an argument ("4 x 6 + 4 = 28") are written: as the
// logic wrote them (an argument that quotes the learner stays exactly as typed), as the
// learner's school writes them on screen, or as speech reads them best.
enum class TSigns { AsWritten, Shown, Spoken };

// Looks the text's source up in the installed catalogues (its own English source when none has
// it) and fills its places %1 ... %9 with its arguments, which are Windows-1252 bytes. The words
// never pass through the single-byte code page: Polish and Russian reach the screen as written.
// Shown or Spoken, an argument that is a number worked out (digits, and the sheet's signs "+",
// "-", "x" and "=" standing alone between blanks) gets its operator signs from ShownSign or
// SpokenSign: the "Show how" window's arguments are the logic's own, never the learner's.
QString Words(const practice::TText &text, TSigns signs = TSigns::AsWritten);

// The operator sign of a practice type (0 addition ... 3 division) as the learner's schools write
// it on screen: between the digit counts, in the worked line and in the "Show how" window.
QString ShownSign(int practiceType);

// The same sign as speech reads it best: a true minus and times sign in English, the spoken word
// where the language's speech reads the school's sign badly. Every text a screen reader gets
// takes its sign from here; the screen keeps the signs above.
QString SpokenSign(int practiceType);
