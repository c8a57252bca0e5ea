#include "practice/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace practice {
namespace {

// ---------------------------------------------------------------------------------------------
// Grammar stages shared by every conversion. Each takes what it recognises off the front of the
// text and leaves the rest, so a grammar reads as the sequence of its stages.

constexpr char kBlank = ' ';

char g_decimalSeparator = '.';

std::string_view SkipLeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlank);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view SkipTrailingBlanks(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(kBlank);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Takes one '+' or '-'; true when it was '-'.
bool TakeSign(std::string_view &text)
{
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// Takes `prefix` off the front of the text when it starts the text.
bool TakeOnePrefix(std::string_view &text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes the first prefix of the table that starts the text; true when one did. The table is a
// template argument so that each comparison is against a constant and compiles to a few
// character tests: the integer conversions are on the hot path.
template <const auto &kPrefixes>
bool TakePrefix(std::string_view &text)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (TakeOnePrefix(text, kPrefixes[I]) || ...);
    }(std::make_index_sequence<std::size(kPrefixes)>{});
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes the run of decimal digits at the front of the text and returns it.
std::string_view TakeDigits(std::string_view &text)
{
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

[[noreturn]] void ThrowConvertError(const std::string &text, const TTextSource &message)
{
    throw EConvertError(TText{message, {text}});
}

// ---------------------------------------------------------------------------------------------
// Integers.

// The hexadecimal prefixes of each integer grammar; the 64-bit one knows no bare "x".
constexpr std::string_view kHexPrefixes32[] = {"$", "0x", "0X", "x", "X"};
constexpr std::string_view kHexPrefixes64[] = {"$", "0x", "0X"};

// The integer stages report success and write the value through an out-parameter rather than
// return a std::optional: that keeps the flag and the value in separate registers, where an
// optional returned through memory stalls the hot path.

// Reads a run of decimal digits into `value` as a T. A negative value is accumulated downwards,
// so that T's minimum, whose magnitude T cannot hold, reads too. Each step is checked before it
// multiplies and before it adds. Fails on an empty run, any other character, or a value outside T.
template <typename T>
bool DecimalValue(std::string_view digits, bool negative, T &value)
{
    constexpr T kMax = std::numeric_limits<T>::max();
    constexpr T kMin = std::numeric_limits<T>::min();
    if (digits.empty())
        return false;
    T result = 0;
    for (const char c : digits) {
        const unsigned digitCode = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digitCode > 9)
            return false;
        const auto digit = static_cast<T>(digitCode);
        if (negative) {
            if (result < kMin / 10)
                return false;
            result *= 10;
            if (result < kMin + digit)
                return false;
            result -= digit;
        } else {
            if (result > kMax / 10)
                return false;
            result *= 10;
            if (result > kMax - digit)
                return false;
            result += digit;
        }
    }
    value = result;
    return true;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a run of hexadecimal digits into `value`, which may be at most `limit`. Leading zeros
// cost nothing, so a limit of 0xFFFFFFFF is the same as "at most eight significant digits".
// Fails on an empty run, any other character, or a larger value (checked before each
// multiply-add).
bool HexValue(std::string_view digits, std::uint64_t limit, std::uint64_t &value)
{
    if (digits.empty())
        return false;
    std::uint64_t result = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || result > (limit - static_cast<std::uint64_t>(digit)) / 16)
            return false;
        result = result * 16 + static_cast<std::uint64_t>(digit);
    }
    value = result;
    return true;
}

// Blanks, then a hexadecimal prefix and a 32-bit two's-complement pattern, or a sign and
// decimal digits.
bool ParseInteger(std::string_view text, std::int32_t &value)
{
    text = SkipLeadingBlanks(text);
    if (TakePrefix<kHexPrefixes32>(text)) {
        std::uint64_t pattern = 0;
        if (!HexValue(text, std::numeric_limits<std::uint32_t>::max(), pattern))
            return false;
        // Conversion to a signed type is modular since C++20: $FFFFFFFF reads as -1.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
        return true;
    }
    const bool negative = TakeSign(text);
    return DecimalValue(text, negative, value);
}

// Blanks, a sign, then a hexadecimal prefix and a magnitude up to INT64_MAX, or decimal digits.
bool ParseInt64(std::string_view text, std::int64_t &value)
{
    text = SkipLeadingBlanks(text);
    const bool negative = TakeSign(text);
    if (TakePrefix<kHexPrefixes64>(text)) {
        std::uint64_t magnitude = 0;
        if (!HexValue(text, std::numeric_limits<std::int64_t>::max(), magnitude))
            return false;
        value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        return true;
    }
    return DecimalValue(text, negative, value);
}

// ---------------------------------------------------------------------------------------------
// Floating point. The grammar is checked here; the value is then worked out by from_chars on a
// short normalised text "d.ddd…e±N" that this code writes itself, so from_chars never sees the
// learner's text, its locale rules or its length.

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be the 80-bit format");

// The pieces of a floating-point text that passed the grammar.
struct FloatText {
    bool negative = false;
    std::string_view intDigits;
    std::string_view fracDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits; // may be empty: an exponent of 0
};

std::optional<FloatText> SplitFloat(std::string_view text, char separator)
{
    FloatText parts;
    text = SkipTrailingBlanks(SkipLeadingBlanks(text));
    parts.negative = TakeSign(text);
    parts.intDigits = TakeDigits(text);
    const bool hasSeparator = !text.empty() && text.front() == separator;
    if (hasSeparator) {
        text.remove_prefix(1);
        parts.fracDigits = TakeDigits(text);
    }
    if (parts.intDigits.empty() && !hasSeparator)
        return std::nullopt;
    if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
        text.remove_prefix(1);
        parts.exponentNegative = TakeSign(text);
        parts.exponentDigits = TakeDigits(text);
    }
    if (!text.empty())
        return std::nullopt;
    return parts;
}

// Written exponents saturate here: far beyond any power of ten the extended format can reach,
// and far beyond the number of digits of any text that fits in memory, so adding the position
// of the first significant digit can neither overflow nor bring a saturated value back in range.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

std::int64_t ExponentValue(std::string_view digits, bool negative)
{
    std::int64_t value = 0;
    for (const char c : digits)
        value = std::min(value * 10 + (c - '0'), kExponentCap);
    return negative ? -value : value;
}

// A positive decimal: its significant digits and the power of ten of the first one.
struct Decimal {
    std::string digits;
    std::int64_t exponent = 0;
};

// How many significant digits are handed on. Every point where rounding to the extended format
// changes direction (a value halfway between two neighbours) has fewer significant digits than
// this (at most about 11,520, for the smallest denormals), so cutting a longer text here and
// putting one '1' after the cut when a non-zero digit was dropped rounds exactly like the whole.
constexpr std::size_t kKeptDigits = 12000;

// The significant digits of the text and their power of ten; nothing for a zero.
std::optional<Decimal> SignificantDigits(const FloatText &parts)
{
    Decimal decimal;
    decimal.exponent = ExponentValue(parts.exponentDigits, parts.exponentNegative);
    std::string_view head; // digits from the first non-zero one, then `tail`
    std::string_view tail;
    const std::size_t intLead = parts.intDigits.find_first_not_of('0');
    if (intLead != std::string_view::npos) {
        head = parts.intDigits.substr(intLead);
        tail = parts.fracDigits;
        decimal.exponent += static_cast<std::int64_t>(head.size()) - 1;
    } else {
        const std::size_t fracLead = parts.fracDigits.find_first_not_of('0');
        if (fracLead == std::string_view::npos)
            return std::nullopt;
        head = parts.fracDigits.substr(fracLead);
        decimal.exponent -= static_cast<std::int64_t>(fracLead) + 1;
    }
    decimal.digits.reserve(std::min(head.size() + tail.size(), kKeptDigits) + 1);
    bool droppedNonZero = false;
    for (const std::string_view part : {head, tail}) {
        const std::size_t taken = std::min(part.size(), kKeptDigits - decimal.digits.size());
        decimal.digits.append(part.substr(0, taken));
        droppedNonZero = droppedNonZero || part.find_first_not_of('0', taken) != std::string_view::npos;
    }
    if (droppedNonZero)
        decimal.digits += '1';
    return decimal;
}

// "d.ddd…e±N", the form from_chars reads.
std::string ScientificText(const Decimal &decimal)
{
    std::string text;
    text.reserve(decimal.digits.size() + 24);
    text += decimal.digits.front();
    if (decimal.digits.size() > 1) {
        text += '.';
        text.append(decimal.digits, 1);
    }
    std::array<char, 24> exponent{};
    const auto end = std::to_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent).ptr;
    text += 'e';
    text.append(exponent.data(), end);
    return text;
}

// The sum of two positive decimals, exactly.
Decimal Sum(const Decimal &a, const Decimal &b)
{
    const auto lowest = [](const Decimal &d) {
        return d.exponent - static_cast<std::int64_t>(d.digits.size()) + 1;
    };
    const std::int64_t high = std::max(a.exponent, b.exponent) + 1; // room for a carry
    const std::int64_t low = std::min(lowest(a), lowest(b));
    std::vector<unsigned char> column(static_cast<std::size_t>(high - low + 1), 0);
    for (const Decimal *d : {&a, &b}) {
        for (std::size_t i = 0; i < d->digits.size(); ++i) {
            const std::int64_t power = d->exponent - static_cast<std::int64_t>(i);
            column[static_cast<std::size_t>(high - power)] += static_cast<unsigned char>(d->digits[i] - '0');
        }
    }
    for (std::size_t i = column.size() - 1; i > 0; --i) {
        column[i - 1] += column[i] / 10;
        column[i] %= 10;
    }
    const std::size_t first = column.front() == 0 ? 1 : 0;
    Decimal sum;
    sum.exponent = high - static_cast<std::int64_t>(first);
    sum.digits.reserve(column.size() - first);
    for (std::size_t i = first; i < column.size(); ++i)
        sum.digits += static_cast<char>('0' + column[i]);
    return sum;
}

// The smallest normal extended value, 2^-16382 = 5^16382 * 10^-16382, written out exactly.
const Decimal &SmallestNormal()
{
    static const Decimal smallest = [] {
        constexpr int kPower = 1 - std::numeric_limits<Extended>::min_exponent; // 16382
        constexpr std::uint32_t kLimb = 1'000'000'000;
        std::vector<std::uint32_t> limbs{1}; // base 10^9, least significant first
        for (int done = 0; done < kPower;) {
            const int step = std::min(13, kPower - done); // 5^13 times a limb fits 64 bits
            std::uint64_t factor = 1;
            for (int i = 0; i < step; ++i)
                factor *= 5;
            std::uint64_t carry = 0;
            for (std::uint32_t &limb : limbs) {
                const std::uint64_t product = limb * factor + carry;
                limb = static_cast<std::uint32_t>(product % kLimb);
                carry = product / kLimb;
            }
            for (; carry != 0; carry /= kLimb)
                limbs.push_back(static_cast<std::uint32_t>(carry % kLimb));
            done += step;
        }
        Decimal d;
        d.digits = std::to_string(limbs.back());
        for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            d.digits.append(9 - part.size(), '0');
            d.digits += part;
        }
        d.exponent = static_cast<std::int64_t>(d.digits.size()) - 1 - kPower;
        return d;
    }();
    return smallest;
}

std::optional<Extended> ReadScientific(const std::string &text)
{
    Extended value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::scientific);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A value below the smallest normal one. from_chars refuses those, so the value is shifted up
// by that smallest normal value m: in [m, 2m) the format's spacing equals the spacing of the
// denormals, so reading m + x rounds x onto the denormal grid, and taking m off again is exact.
Extended DenormalValue(const Decimal &decimal)
{
    const std::optional<Extended> shifted = ReadScientific(ScientificText(Sum(decimal, SmallestNormal())));
    return shifted ? *shifted - std::numeric_limits<Extended>::min() : 0;
}

// The powers of ten of the first digit at which a value overflows the extended format for sure,
// or lies below half its smallest denormal (about 1.8e-4951) and so rounds to zero.
constexpr std::int64_t kOverflowExponent = std::numeric_limits<Extended>::max_exponent10 + 1; // 10^4933
constexpr std::int64_t kZeroExponent = -4952;

// The magnitude of the decimal in extended precision, correctly rounded; nothing on overflow.
std::optional<Extended> ExtendedValue(const Decimal &decimal)
{
    if (decimal.exponent >= kOverflowExponent)
        return std::nullopt;
    if (decimal.exponent <= kZeroExponent)
        return Extended{0};
    if (const std::optional<Extended> value = ReadScientific(ScientificText(decimal)))
        return value;
    // Out of range: too large, or too small for a normal value.
    if (decimal.exponent > 0)
        return std::nullopt;
    return DenormalValue(decimal);
}

std::optional<Extended> ParseFloat(std::string_view text, char separator)
{
    const std::optional<FloatText> parts = SplitFloat(text, separator);
    if (!parts)
        return std::nullopt;
    std::optional<Extended> magnitude = Extended{0};
    if (const std::optional<Decimal> decimal = SignificantDigits(*parts))
        magnitude = ExtendedValue(*decimal);
    if (!magnitude)
        return std::nullopt;
    return parts->negative ? -*magnitude : *magnitude;
}

// ---------------------------------------------------------------------------------------------
// The general number format.

constexpr int kGeneralDigits = 15;
// Plain notation while the rounded value's first digit stands at 10^14 (an integer part of 15
// digits) down to 10^-4 (0.0001).
constexpr int kPlainHighestExponent = kGeneralDigits - 1;
constexpr int kPlainLowestExponent = -4;
// A double's exact decimal expansion has at most 767 significant digits.
constexpr int kExactDigits = 767;

// A positive value rounded to the general digits: `count` digits without trailing zeros, and
// the power of ten of the first.
struct Rounded {
    std::array<char, kGeneralDigits> digits{};
    int count = 0;
    int exponent = 0;
};

// Splits to_chars' scientific output "d.ddde±NN" in place into its digits and exponent.
std::string_view SplitScientific(char *first, char *last, int &exponent)
{
    char *const e = std::find(first, last, 'e');
    const char *power = e + 1;
    if (*power == '+')
        ++power;
    std::from_chars(power, last, exponent);
    if (e - first == 1)
        return {first, 1};
    first[1] = first[0]; // close the gap left by the point
    return {first + 1, static_cast<std::size_t>(e - first - 1)};
}

// Rounds leading digits half up on the first dropped one. `digits` must be exact as far as they
// go, with nothing but zeros after them.
Rounded RoundHalfUp(std::string_view digits, int exponent)
{
    Rounded rounded;
    rounded.exponent = exponent;
    rounded.count = static_cast<int>(std::min<std::size_t>(digits.size(), kGeneralDigits));
    std::copy_n(digits.begin(), rounded.count, rounded.digits.begin());
    if (digits.size() > kGeneralDigits && digits[kGeneralDigits] >= '5') {
        int i = rounded.count - 1;
        for (; i >= 0 && rounded.digits[i] == '9'; --i)
            rounded.digits[i] = '0';
        if (i >= 0) {
            ++rounded.digits[i];
        } else { // 999…9 became 1000…0
            rounded.digits[0] = '1';
            ++rounded.exponent;
        }
    }
    while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0')
        --rounded.count;
    return rounded;
}

// Rounds a positive finite double to the general digits, from its exact decimal value.
//
// The shortest digits that read back as the double usually round the same way as its exact
// value, and to_chars gives them fast. For a normal double they are within 2^-53 of the value,
// relative; a halfway point of the 15-digit grid is a 16-digit number ending in 5. With 15 or
// fewer shortest digits, the nearest halfway point is at least 5e-16 away, relative: too far to
// lie between them and the value. With 16 or 17, a halfway point strictly between would be a
// shorter or closer reading of the double, which to_chars would have chosen instead; only when
// the shortest digits are that halfway point itself can the value lie on either side. That case
// and the denormals (whose shortest digits are too coarse) take the exact expansion.
Rounded RoundToGeneralDigits(double magnitude)
{
    std::array<char, 32> shortest{};
    int exponent = 0;
    char *end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), magnitude,
                              std::chars_format::scientific).ptr;
    const std::string_view digits = SplitScientific(shortest.data(), end, exponent);
    const bool onHalfway = digits.size() == kGeneralDigits + 1 && digits.back() == '5';
    if (!onHalfway && magnitude >= std::numeric_limits<double>::min())
        return RoundHalfUp(digits, exponent);

    std::array<char, kExactDigits + 16> exact{};
    end = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                        std::chars_format::scientific, kExactDigits - 1).ptr;
    // Split first: the power of ten is read from the exact digits, and the shortest ones of a
    // denormal may stand at another power ("1e-323" for 9.88e-324).
    const std::string_view exactDigits = SplitScientific(exact.data(), end, exponent);
    return RoundHalfUp(exactDigits, exponent);
}

// Lays out the rounded value in plain or scientific notation. The text is put together in a
// local buffer, so that the common short results fit the string's own storage with no
// allocation.
std::string GeneralText(bool negative, const Rounded &rounded, char separator)
{
    const std::string_view digits(rounded.digits.data(), static_cast<std::size_t>(rounded.count));
    // At most a sign, "0", the separator, three zeros and 15 digits, or a sign, 15 digits, the
    // separator and "E-324".
    std::array<char, 32> buffer{};
    char *out = buffer.data();
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    if (negative)
        *out++ = '-';
    if (rounded.exponent > kPlainHighestExponent || rounded.exponent < kPlainLowestExponent) {
        *out++ = digits.front();
        if (digits.size() > 1) {
            *out++ = separator;
            put(digits.substr(1));
        }
        *out++ = 'E';
        out = std::to_chars(out, buffer.data() + buffer.size(), rounded.exponent).ptr;
    } else if (rounded.exponent < 0) {
        *out++ = '0';
        *out++ = separator;
        out = std::fill_n(out, -rounded.exponent - 1, '0');
        put(digits);
    } else {
        const auto intCount = static_cast<std::size_t>(rounded.exponent) + 1;
        put(digits.substr(0, intCount));
        if (digits.size() > intCount) {
            *out++ = separator;
            put(digits.substr(intCount));
        } else {
            out = std::fill_n(out, intCount - digits.size(), '0');
        }
    }
    return std::string(buffer.data(), out);
}

//: Error box, when a text is not a whole number; %1 is the text as typed (may be long, the box wraps)
constexpr TTextSource kIntegerKind = PRACTICE_TEXT("Errors", "'%1' is not a valid integer value");
//: Error box, when a text is not a decimal number; %1 is the text as typed (may be long, the box wraps)
constexpr TTextSource kFloatKind = PRACTICE_TEXT("Errors", "'%1' is not a valid floating point value");

} // namespace

std::int32_t TextToInteger(const std::string &text)
{
    std::int32_t value = 0;
    if (!ParseInteger(text, value))
        ThrowConvertError(text, kIntegerKind);
    return value;
}

std::int32_t TextToIntegerOr(const std::string &text, std::int32_t fallback) noexcept
{
    std::int32_t value = 0;
    return ParseInteger(text, value) ? value : fallback;
}

std::int64_t TextToInt64(const std::string &text)
{
    std::int64_t value = 0;
    if (!ParseInt64(text, value))
        ThrowConvertError(text, kIntegerKind);
    return value;
}

long double TextToFloat(const std::string &text)
{
    const std::optional<Extended> value = ParseFloat(text, DecimalSeparator());
    if (!value)
        ThrowConvertError(text, kFloatKind);
    return *value;
}

std::string WholeNumberText(std::int64_t value)
{
    std::array<char, 24> text{};
    char *end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

std::string GeneralNumberText(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    return GeneralText(std::signbit(value), RoundToGeneralDigits(std::fabs(value)), DecimalSeparator());
}

char DecimalSeparator() noexcept
{
    return g_decimalSeparator;
}

void SetDecimalSeparator(char separator) noexcept
{
    g_decimalSeparator = separator;
}

} // namespace practice
