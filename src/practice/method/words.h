#pragma once
// Words that several written methods say: writing the problem down and adding a column (the
// rows of a long multiplication are added as an addition is).

#include "practice/text.h"

namespace practice::words {

//: Show how, first step of addition, subtraction and multiplication: %1 is the top number, %2 the number written under it.
inline constexpr TTextSource kWriteUnder = PRACTICE_TEXT("ShowHowMethod", "Write %2 under %1, ones under ones.");
//: Show how, a column with a single digit %1 (nothing under or over it to add or take away).
inline constexpr TTextSource kOnlyDigit = PRACTICE_TEXT("ShowHowMethod", "Only %1 here, so write %1.");
//: Show how, adding a column: %1 is the sum written out (such as "4 + 8 + 1", the carry last), %2 its value, a single digit.
inline constexpr TTextSource kSumWrite = PRACTICE_TEXT("ShowHowMethod", "%1 = %2. Write %2.");
//: Show how, adding a column: %1 is the sum written out (such as "4 + 8 + 1", the carry last), %2 its value; %3 is written, %4 carried into the next column.
inline constexpr TTextSource kSumCarry = PRACTICE_TEXT("ShowHowMethod", "%1 = %2. Write %3, carry %4.");
//: Show how, the last column of an addition or of a row of a product: only the carry %1 is left, and it is written down.
inline constexpr TTextSource kWriteCarry = PRACTICE_TEXT("ShowHowMethod", "Write the carry %1.");
//: Show how, adding the rows of a long multiplication: a column where no row has a digit (the rows start further left).
inline constexpr TTextSource kEmptyColumn = PRACTICE_TEXT("ShowHowMethod", "No row has a digit here, so write 0.");

} // namespace practice::words
