#pragma once
// The "Show how" working read as text: the lines a screen reader reads on the paper, one row of
// the paper a line, top to bottom, in the learner's language. A line keeps apart what the paper
// keeps apart, so that no two numbers run together into a false one:
//  - a number is read whole; a sign before it is said as its word ("minus 7");
//  - a dividend and the divisor beside it are said as a division ("1001 divided by 7"), the
//    dividend first in every layout; a quotient sharing a row with another number, or standing
//    alone, is named ("minus 7, quotient 143"); a bite's count follows its bite after a pause;
//  - a crossed-out digit is said so, apart from the digits around it ("8, 4 crossed out, 3");
//  - a small digit is said with what it is and the column it stands in: the carries and lowered
//    values of a row of small digits ("small: Tens 1, Hundreds 1"), a dot over a lending digit
//    ("small: Thousands dot"), and the 1 written in a square's corner by equal additions after
//    the number it stands in ("567, Tens small 1");
//  - a row holding only a rule is "rule".
// The signs of the lines are already the spoken ones; the paper's interface words each line for
// the ear through the spoken door (spoken.h) as well.

#include "widgets/TPaper.h"

// Fills the page's lines from its marks, and its fresh lines: those holding a mark the step shown
// wrote or crossed out.
void ReadPage(TPaperPage &page);
