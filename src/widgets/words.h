#pragma once
// The practice logic's texts in the learner's language.

#include <QString>

#include "practice/text.h"

// How the signs of a number worked out in an argument ("4 x 6 + 4 = 28") are written: as the
// logic wrote them (an argument that quotes the learner stays exactly as typed), or as the
// learner's school writes them on screen (a screen reader gets them through the spoken door,
// accessibility/spoken.h, which says each sign as a word).
enum class TSigns { AsWritten, Shown };

// Looks the text's source up in the installed catalogues (its own English source when none has
// it) and fills its places %1 ... %9 with its arguments, which are Windows-1252 bytes. The words
// never pass through the single-byte code page: Polish and Russian reach the screen as written.
// Shown, an argument that is a number worked out (digits, and the sheet's signs "+", "-", "x"
// and "=" standing alone between blanks) gets its operator signs from ShownSign: the "Show how"
// window's arguments are the logic's own, never the learner's.
QString Words(const practice::TText &text, TSigns signs = TSigns::AsWritten);

// The operator sign of a practice type (0 addition ... 3 division) as the learner's schools write
// it on screen: between the digit counts, in the worked line and in the "Show how" window. A screen reader gets
// its spoken form (accessibility/spoken.h).
QString ShownSign(int practiceType);
