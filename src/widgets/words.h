#pragma once
// The practice logic's texts in the learner's language.

#include <QString>

#include "practice/text.h"

// Looks the text's source up in the installed catalogues (its own English source when none has
// it) and fills its places %1 ... %9 with its arguments, which are Windows-1252 bytes. The words
// never pass through the single-byte code page: Polish and Russian reach the screen as written.
QString Words(const practice::TText &text);

// The operator sign of a practice type (0 addition ... 3 division) as the learner's schools write
// it on screen: between the digit counts, in the worked line and in the "Show how" window. A screen reader gets
// its spoken form (accessibility/spoken.h).
QString ShownSign(int practiceType);
