#pragma once
// The digit arithmetic of the written method: numbers as decimal digit strings, most significant
// first, without leading zeros, as the paper writes them; and the one reader of a typed number.

#include <cstdint>
#include <string>
#include <string_view>

#include "practice/sheet.h"

namespace practice::digits {

std::string Str(std::uint64_t value);
std::string Str(int value);

bool IsDigit(char c);
// The digit of `number` at `place` (0 = ones), or -1 past its front.
int DigitAt(std::string_view number, int place);
int Length(std::string_view number);
std::string_view WithoutLeadingZeros(std::string_view digits);
// Is a < b, both without leading zeros?
bool Less(std::string_view a, std::string_view b);
// The value of at most 19 digits.
std::uint64_t Value(std::string_view digits);

// a + b, a - b (a >= b) and a x b.
std::string Sum(std::string_view a, std::string_view b);
std::string Difference(std::string_view a, std::string_view b);
std::string Product(std::string_view a, std::string_view b);

// A text quoted in a sentence: cut short after 24 characters.
std::string Quote(std::string_view text);

// A typed number as the sheet reads an answer: leading blanks, a sign and decimal digits of any
// length, or the other forms of the integer conversion the sheet judges the type with (read by
// value): the 64-bit one in multiplication, the 32-bit one otherwise.
struct TTyped {
    bool readable = false;
    bool negative = false;
    std::string digits; // without leading zeros
};
TTyped ReadTyped(TPracticeType type, std::string_view text);

} // namespace practice::digits
