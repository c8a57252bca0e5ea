#pragma once
// Number texts: how field texts become numbers and numbers become texts.
// Texts are std::string of Windows-1252 bytes. "Blank" means character 32 only.

#include <cstdint>
#include <string>

#include "practice/errors.h"

namespace practice {

// 32-bit integer conversion. Accepts: leading blanks, then either an optional '+'/'-' and one
// or more decimal digits in -2147483648..2147483647 (leading zeros allowed), or a hexadecimal
// form "$", "x", "X", "0x" or "0X" followed by at most eight significant hex digits, read as a
// 32-bit two's-complement pattern ("$FFFFFFFF" is -1); no sign before a hex form. The digits
// must run to the end of the text. Anything else throws EConvertError
// "'<text>' is not a valid integer value", quoting the text exactly as given.
std::int32_t TextToInteger(const std::string &text);

// The same rule as TextToInteger, giving `fallback` where that would throw.
std::int32_t TextToIntegerOr(const std::string &text, std::int32_t fallback) noexcept;

// 64-bit integer conversion. Accepts: leading blanks, one optional '+'/'-', then "$", "0x" or
// "0X" and hex digits, or decimal digits; nothing after the digits. A bare "x" is no prefix.
// Decimal values must lie in the signed 64-bit range; a hex value may reach INT64_MAX and the
// sign is applied afterwards ("-$1F" is -31). Fails with the same EConvertError message.
std::int64_t TextToInt64(const std::string &text);

// Floating-point conversion in 80-bit extended precision. Accepts: leading and trailing blanks,
// an optional sign, decimal digits with an optional DecimalSeparator() and more digits (either
// side may be empty, but a digit or the separator must be there; a lone separator is 0), then
// an optional exponent 'E'/'e', optional sign, digits (none means exponent 0). No grouping, no
// hex. The value is correctly rounded; one too small for the format becomes the nearest
// denormal or zero. A value that overflows the extended format, or any other form, throws
// EConvertError "'<text>' is not a valid floating point value". Linear in the text's length.
long double TextToFloat(const std::string &text);

// Decimal digits, '-' in front of a negative value; no leading zeros, blanks or grouping.
std::string WholeNumberText(std::int64_t value);

// The general number format: 0 prints "0" (never "-0"); otherwise the value is rounded to 15
// significant digits (half up on the first dropped digit of the exact decimal value), trailing
// zeros dropped; plain notation while the integer part has at most 15 digits and the magnitude
// is at least 0.0001, else scientific ("1E15", "9E-5", "-1.5E-7"). Uses DecimalSeparator().
// Infinities and NaN print "INF", "-INF" and "NAN".
std::string GeneralNumberText(double value);

// The decimal separator in force, read by TextToFloat and GeneralNumberText: '.' until the
// window hands over the user's regional one through SetDecimalSeparator.
char DecimalSeparator() noexcept;
void SetDecimalSeparator(char separator) noexcept;

} // namespace practice
