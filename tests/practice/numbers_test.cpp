/*
 * Tests the practice number conversions against named tables of texts and values: 32- and 64-bit
 * integer reading with and without a default, floating-point reading into long double under a
 * chosen decimal separator, the exact error messages, multi-megabyte inputs, plain whole-number
 * printing and the general number format. CaseName turns each row's name into the test name, and
 * PrintTo uses the same name in failure reports. Fixtures that depend on the separator set it in
 * SetUp and put '.' back in TearDown. The global separator is therefore shared state, and the
 * tests outside those fixtures rely on it being '.'. Two random sweeps check the general format:
 * ExactRounding rounds the exact expansion of a double, and ReadGeneral reads the printed text
 * back, so the two can be compared field by field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "practice/numbers.h"

namespace {

using practice::DecimalSeparator;
using practice::EConvertError;
using practice::GeneralNumberText;
using practice::SetDecimalSeparator;
using practice::TextToFloat;
using practice::TextToInt64;
using practice::TextToInteger;
using practice::TextToIntegerOr;
using practice::WholeNumberText;

// Range ends used both as inputs and as expected results in the tables below.
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t kFallback = 99; // no case of the tables reads as 99

// Every case table names its rows; tests and failure reports show that name.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    // The row name becomes part of the gtest name, so within one table names must be unique and
    // hold only letters, digits and underscores.
    return info.param.name;
}

// The requires clause limits this overload to types with a name member, so the gtest printer finds
// it by argument lookup for the case structs and leaves every other type alone.
template <typename Case>
    requires requires(const Case &c) { c.name; }
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Runs `convert`, which must fail with EConvertError carrying exactly `message`.
void ExpectConvertError(const std::function<void()> &convert, const std::string &message)
{
    // If convert returns normally, ADD_FAILURE records a failure without ending the test. Any
    // exception other than EConvertError is not caught here, so it escapes to gtest and also fails
    // the test.
    try {
        convert();
        ADD_FAILURE() << "converted, expected: " << message;
    } catch (const EConvertError &error) {
        // The whole message must match exactly, including the quotes and every byte of the quoted
        // text.
        EXPECT_EQ(error.Message(), message);
    }
}

std::string IntegerMessage(const std::string &text)
{
    return "'" + text + "' is not a valid integer value";
}

std::string FloatMessage(const std::string &text)
{
    return "'" + text + "' is not a valid floating point value";
}

// `before`, then `count` copies of `filler`, then `after`.
std::string WithRun(std::string_view before, std::size_t count, char filler, std::string_view after)
{
    // Reserving first keeps the multi-megabyte texts of LongTexts down to one allocation.
    std::string text;
    text.reserve(before.size() + count + after.size());
    text.append(before).append(count, filler).append(after);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Integer conversion (32-bit, and the same rule with a default) and 64-bit integer conversion,
// side by side: the 64-bit grammar lets a sign stand before "$" and "0x" and knows no bare "x".

constexpr std::nullopt_t kFails = std::nullopt;

// Each row is run through both integer tests; the expected values are kept apart because the two
// grammars and ranges differ.
struct IntegerCase {
    const char *name;
    std::string text;
    // An empty optional means both TextToInteger and TextToIntegerOr must treat the text as
    // invalid.
    std::optional<std::int32_t> as32; // nothing: the text must fail
    // Same rule for TextToInt64: an empty optional means it must throw.
    std::optional<std::int64_t> as64;
};

class IntegerConversion : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerConversion, ReadsThe32BitValueOrFailsWithTheText)
{
    const IntegerCase &c = GetParam();
    // A valid text must give the same value from both 32-bit calls, so kFallback must never appear
    // in its place.
    if (c.as32) {
        EXPECT_EQ(TextToInteger(c.text), *c.as32);
        EXPECT_EQ(TextToIntegerOr(c.text, kFallback), *c.as32);
    } else {
        // On invalid text the throwing call must quote the text unchanged, while the defaulted
        // call must quietly return kFallback.
        ExpectConvertError([&] { TextToInteger(c.text); }, IntegerMessage(c.text));
        EXPECT_EQ(TextToIntegerOr(c.text, kFallback), kFallback);
    }
}

TEST_P(IntegerConversion, ReadsThe64BitValueOrFailsWithTheText)
{
    const IntegerCase &c = GetParam();
    if (c.as64)
        EXPECT_EQ(TextToInt64(c.text), *c.as64);
    else
        ExpectConvertError([&] { TextToInt64(c.text); }, IntegerMessage(c.text));
}

// Rows whose names say WouldWrap hold 2^32 + 12 (4294967308) or 2^64 + 12, so a reader that
// wrapped instead of failing would produce 12. The hex rows show that leading zeros do not count
// toward the eight 32-bit digits: "$FFFFFFFF" reads as -1 in 32 bits but as 4294967295 in 64 bits.
const IntegerCase kIntegerCases[] = {
    // decimal forms
    {"Plain", "12", 12, 12},
    {"Zero", "0", 0, 0},
    {"LeadingBlank", " 12", 12, 12},
    {"ManyLeadingBlanks", "      12", 12, 12},
    {"Plus", "+7", 7, 7},
    {"Minus", "-7", -7, -7},
    {"MinusZero", "-0", 0, 0},
    {"LeadingZeros", "007", 7, 7},
    // blanks, signs and stray characters
    {"Empty", "", kFails, kFails},
    {"OnlyBlanks", "   ", kFails, kFails},
    {"TrailingBlank", "12 ", kFails, kFails},
    {"InnerBlank", "1 2", kFails, kFails},
    {"LeadingTabIsNoBlank", "\t12", kFails, kFails},
    {"LeadingNoBreakSpaceIsNoBlank", "\xA0" "12", kFails, kFails},
    {"BlankAfterSign", "- 12", kFails, kFails},
    {"LonePlus", "+", kFails, kFails},
    {"LoneMinus", "-", kFails, kFails},
    {"TwoSigns", "+-1", kFails, kFails},
    {"SignAfterDigits", "12-", kFails, kFails},
    {"Point", "12.0", kFails, kFails},
    {"Comma", "1,000", kFails, kFails},
    {"Exponent", "1e3", kFails, kFails},
    {"Word", "twelve", kFails, kFails},
    {"ZeroByteAfterDigits", std::string("12\0", 3), kFails, kFails},
    {"HighByteAfterDigits", "12\xF7", kFails, kFails},
    // decimal range
    {"Int32Max", "2147483647", kInt32Max, kInt32Max},
    {"Int32MaxPlusOne", "2147483648", kFails, 2147483648},
    {"Int32Min", "-2147483648", kInt32Min, kInt32Min},
    {"Int32MinMinusOne", "-2147483649", kFails, -2147483649},
    {"LeadingZerosBeforeInt32Max", "0000000000002147483647", kInt32Max, kInt32Max},
    {"LeadingZerosAfterMinus", "-0000000000002147483648", kInt32Min, kInt32Min},
    {"WouldWrap32BitToTwelve", "4294967308", kFails, 4294967308},
    {"Int64Max", "9223372036854775807", kFails, kInt64Max},
    {"Int64MaxPlusOne", "9223372036854775808", kFails, kFails},
    {"Int64Min", "-9223372036854775808", kFails, kInt64Min},
    {"Int64MinMinusOne", "-9223372036854775809", kFails, kFails},
    {"LeadingZerosBeforeInt64Min", "-00000000000000000009223372036854775808", kFails, kInt64Min},
    {"WouldWrap64BitToTwelve", "18446744073709551628", kFails, kFails},
    {"TwentyNines", "99999999999999999999", kFails, kFails},
    {"MinusTwentyNines", "-99999999999999999999", kFails, kFails},
    // hexadecimal forms
    {"Dollar", "$C", 12, 12},
    {"LowerX", "xC", 12, kFails},
    {"UpperX", "XC", 12, kFails},
    {"ZeroLowerX", "0xC", 12, 12},
    {"ZeroUpperX", "0XC", 12, 12},
    {"LowerCaseDigits", "$abcdef", 0xABCDEF, 0xABCDEF},
    {"MixedCaseDigits", "0xaBcD", 0xABCD, 0xABCD},
    {"BlanksBeforeHex", "  $10", 16, 16},
    {"HexZero", "$0", 0, 0},
    // a sign before the hexadecimal prefix
    {"MinusDollar", "-$10", kFails, -16},
    {"MinusDollar1F", "-$1F", kFails, -31},
    {"PlusDollar", "+$10", kFails, 16},
    {"MinusZeroX", "-0x10", kFails, -16},
    {"BlanksBeforeSignAndHex", "  -$10", kFails, -16},
    {"MinusBareX", "-x10", kFails, kFails},
    {"BlankBetweenSignAndPrefix", "- $10", kFails, kFails},
    // hexadecimal range: a 32-bit two's-complement pattern, or a 64-bit magnitude up to the
    // largest signed value with the sign applied afterwards
    {"HexInt32Max", "$7FFFFFFF", kInt32Max, kInt32Max},
    {"HexTopBit", "$80000000", kInt32Min, 2147483648},
    {"HexEightOnes", "$FFFFFFFF", -1, 4294967295},
    {"HexNineDigits", "$100000000", kFails, 4294967296},
    {"HexLeadingZerosDontCount", "$000000001", 1, 1},
    {"HexLeadingZerosBeforeEightOnes", "0x0000000000FFFFFFFF", -1, 4294967295},
    {"HexInt64Max", "$7FFFFFFFFFFFFFFF", kFails, kInt64Max},
    {"HexMinusInt64Max", "-$7FFFFFFFFFFFFFFF", kFails, -kInt64Max},
    {"HexInt64MaxPlusOne", "$8000000000000000", kFails, kFails},
    {"HexMinusInt64MaxPlusOne", "-$8000000000000000", kFails, kFails},
    {"HexSixteenOnes", "$FFFFFFFFFFFFFFFF", kFails, kFails},
    {"HexWouldWrapToTwelve", "$1000000000000000C", kFails, kFails},
    {"HexLeadingZerosBeforeInt64Max", "$000000000000000007FFFFFFFFFFFFFFF", kFails, kInt64Max},
    // hexadecimal forms that fail
    {"DollarOnly", "$", kFails, kFails},
    {"MinusDollarOnly", "-$", kFails, kFails},
    {"ZeroXOnly", "0x", kFails, kFails},
    {"XOnly", "x", kFails, kFails},
    {"NotAHexDigit", "$1G", kFails, kFails},
    {"TwoPrefixes", "$0x1", kFails, kFails},
    {"ZeroBeforeZeroX", "00x1", kFails, kFails},
    {"BlankAfterPrefix", "$ 10", kFails, kFails},
    {"HexTrailingBlank", "$10 ", kFails, kFails},
    {"SignAfterPrefix", "$-10", kFails, kFails},
};
// ValuesIn copies the rows; CaseName supplies each row's name, giving names such as
// Texts/IntegerConversion.Plain.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerConversion, testing::ValuesIn(kIntegerCases), CaseName<IntegerCase>);

// ---------------------------------------------------------------------------------------------
// Floating-point conversion, with the separator in force for the case.

struct FloatCase {
    // Only used to name the generated test.
    const char *name;
    // Installed by the fixture before the text is read, so the same text can be valid under one
    // separator and invalid under the other.
    char separator;
    std::string text;
    // An empty optional means TextToFloat must throw; otherwise the result must equal this value
    // bit for bit.
    std::optional<long double> value;
};

class FloatConversion : public testing::TestWithParam<FloatCase> {
protected:
    // The separator is global, so it is set per case before the test body runs.
    void SetUp() override { SetDecimalSeparator(GetParam().separator); }
    // Restoring '.' keeps a comma case from leaking into later tests, which read texts such as
    // "1.5" with a point.
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_P(FloatConversion, ReadsTheValueOrFailsWithTheText)
{
    const FloatCase &c = GetParam();
    // Exact equality with no tolerance: the reader must round correctly to the nearest long
    // double.
    if (c.value)
        EXPECT_EQ(TextToFloat(c.text), *c.value);
    else
        ExpectConvertError([&] { TextToFloat(c.text); }, FloatMessage(c.text));
}

// The extended-range rows use these as the exact expected values at the top and bottom of long
// double.
constexpr long double kExtendedMax = std::numeric_limits<long double>::max();
constexpr long double kExtendedDenormMin = std::numeric_limits<long double>::denorm_min();
// 1 + 2^-63 is the next value above 1 when long double has a 64-bit significand, which is what the
// halfway texts below are built around.
constexpr long double kOneUlpAboveOne = 1.0L + 0x1p-63L;

// 1 + 2^-64, the point halfway between 1 and the next extended value, written out exactly, and
// the same with its last digit, 5, lowered to 4.
constexpr std::string_view kHalfwayAboveOne = "1.0000000000000000000542101086242752217003726400434970855712890625";
// With thousands of 9s appended, this text comes arbitrarily close to halfway but never reaches
// it, so it must still round down to 1.
constexpr std::string_view kHalfwayAboveBelowLastDigit = "1.0000000000000000000542101086242752217003726400434970855712890624";

// These rows pin down the grammar: a lone separator, or a separator followed only by an exponent,
// reads as 0, and an empty or sign-only exponent counts as e0. Only spaces may stand before and
// after the number, while hex, grouping, inf and nan all fail. The rounding rows show that every
// digit counts: the exact halfway text ties to even and gives 1, but 30000 zeros and then a 1
// after it lift the result to kOneUlpAboveOne.
const FloatCase kFloatCases[] = {
    // the grammar with a point
    {"Integer", '.', "12", 12.0L},
    {"Fraction", '.', "12.5", 12.5L},
    {"NothingAfterPoint", '.', "5.", 5.0L},
    {"NothingBeforePoint", '.', ".5", 0.5L},
    {"LonePoint", '.', ".", 0.0L},
    {"MinusLonePoint", '.', "-.", 0.0L},
    {"PlusFraction", '.', "+.5", 0.5L},
    {"Minus", '.', "-5", -5.0L},
    {"BlanksAround", '.', "  12.5   ", 12.5L},
    {"LeadingZeros", '.', "000012.5000", 12.5L},
    {"OneTenth", '.', "0.1", 0.1L},
    {"PointAndExponent", '.', ".e5", 0.0L},
    {"NothingAfterPointThenExponent", '.', "5.e2", 500.0L},
    // exponents
    {"Exponent", '.', "1e3", 1000.0L},
    {"UpperExponent", '.', "1E3", 1000.0L},
    {"PlusExponent", '.', "1e+3", 1000.0L},
    {"MinusExponent", '.', "25e-2", 0.25L},
    {"EmptyExponent", '.', "1e", 1.0L},
    {"EmptySignedExponent", '.', "1e+", 1.0L},
    {"EmptyNegativeExponent", '.', "7E-", 7.0L},
    {"ExponentWithLeadingZeros", '.', "1e0000000000000000000005", 1e5L},
    {"ExponentMovesPointAcrossZeros", '.', "0.0000001e7", 1.0L},
    // the extended range
    {"BeyondDouble", '.', "1.5e400", 1.5e400L},
    {"ExtendedMax", '.', "1.18973149535723176502e4932", kExtendedMax},
    {"JustAboveExtendedMax", '.', "1.18973149535723176509e4932", std::nullopt},
    {"BeyondExtended", '.', "1e5000", std::nullopt},
    {"NegativeBeyondExtended", '.', "-1e5000", std::nullopt},
    {"HugeExponent", '.', "1e99999999999999999999", std::nullopt},
    {"ZeroWithHugeExponent", '.', "0e99999999999999999999", 0.0L},
    {"HugeNegativeExponentIsZero", '.', "1e-99999999999999999999", 0.0L},
    {"FarBelowExtendedIsZero", '.', "1e-5000", 0.0L},
    {"JustBelowSmallestNormal", '.', "3e-4932", 3e-4932L},
    {"Denormal", '.', "1e-4940", 1e-4940L},
    {"NegativeDenormal", '.', "-1e-4945", -1e-4945L},
    {"RoundsUpToSmallestDenormal", '.', "1.83e-4951", kExtendedDenormMin},
    {"RoundsDownToZero", '.', "1.8e-4951", 0.0L},
    // correct rounding of long digit strings
    {"HalfwayTiesToEven", '.', std::string(kHalfwayAboveOne), 1.0L},
    {"JustAboveHalfwayFarOut", '.', WithRun(kHalfwayAboveOne, 30000, '0', "1"), kOneUlpAboveOne},
    {"JustBelowHalfway", '.', WithRun(kHalfwayAboveBelowLastDigit, 30000, '9', ""), 1.0L},
    {"ManyDigitsOfOneThird", '.', WithRun("0.", 20000, '3', ""), 1.0L / 3.0L},
    // forms that fail
    {"Empty", '.', "", std::nullopt},
    {"OnlyBlanks", '.', "   ", std::nullopt},
    {"LonePlus", '.', "+", std::nullopt},
    {"LoneMinus", '.', "-", std::nullopt},
    {"ExponentOnly", '.', "e5", std::nullopt},
    {"SignAndExponentOnly", '.', "-E5", std::nullopt},
    {"TwoSigns", '.', "--1", std::nullopt},
    {"TwoPoints", '.', "1..5", std::nullopt},
    {"SecondPoint", '.', "1.5.", std::nullopt},
    {"BlankBeforePoint", '.', "1 .5", std::nullopt},
    {"BlankInExponent", '.', "1e 5", std::nullopt},
    {"TwoExponents", '.', "1e5e5", std::nullopt},
    {"TwoExponentSigns", '.', "1e+-5", std::nullopt},
    {"PointInExponent", '.', "1e2.5", std::nullopt},
    {"LeadingTabIsNoBlank", '.', "\t1.5", std::nullopt},
    {"TrailingTabIsNoBlank", '.', "1.5\t", std::nullopt},
    {"CommaWithPointSeparator", '.', "1,5", std::nullopt},
    {"Grouping", '.', "1,000.5", std::nullopt},
    {"Hexadecimal", '.', "0x10", std::nullopt},
    {"Dollar", '.', "$10", std::nullopt},
    {"Infinity", '.', "inf", std::nullopt},
    {"NotANumber", '.', "nan", std::nullopt},
    // the grammar with a comma
    {"CommaFraction", ',', "12,5", 12.5L},
    {"CommaNothingBefore", ',', ",5", 0.5L},
    {"CommaAlone", ',', ",", 0.0L},
    {"CommaAndExponent", ',', "1,5e2", 150.0L},
    {"PointWithCommaSeparator", ',', "12.5", std::nullopt},
    {"LonePointWithCommaSeparator", ',', ".", std::nullopt},
    {"GroupingWithCommaSeparator", ',', "1.000,5", std::nullopt},
};
// Float rows are named the same way as the integer rows, under the Texts prefix.
INSTANTIATE_TEST_SUITE_P(Texts, FloatConversion, testing::ValuesIn(kFloatCases), CaseName<FloatCase>);

// ---------------------------------------------------------------------------------------------
// Messages: the text exactly as it stood, and no closing full stop (the error box adds it).

TEST(ConversionMessage, QuotesTheTextWithItsBlanks)
{
    // Blanks are kept in the quoted text, and the message ends without a full stop. "x10" is valid
    // for the 32-bit reader but fails the 64-bit one.
    ExpectConvertError([] { TextToInteger(""); }, "'' is not a valid integer value");
    ExpectConvertError([] { TextToInteger(" 12 "); }, "' 12 ' is not a valid integer value");
    ExpectConvertError([] { TextToInt64("x10"); }, "'x10' is not a valid integer value");
    ExpectConvertError([] { TextToFloat(" 1,5 "); }, "' 1,5 ' is not a valid floating point value");
}

TEST(ConversionMessage, KeepsBytesAfterAZeroByte)
{
    // "\000" is an octal escape, so the text is '1', a zero byte and '2'. The length argument
    // keeps all three characters, where a plain C string would stop at the zero byte.
    const std::string text("1\0002", 3);
    // The expected message is built by std::string concatenation, which keeps the zero byte, so
    // the message must carry the bytes after it too.
    ExpectConvertError([&] { TextToInteger(text); }, "'" + text + "' is not a valid integer value");
}

TEST(ConversionMessage, IsAPracticeException)
{
    // This passes only if EConvertError can be caught as practice::Exception.
    try {
        TextToInteger("abc");
        FAIL() << "converted";
    } catch (const practice::Exception &error) {
        // EXPECT_STREQ compares up to the first zero byte, which is enough here because "abc" has
        // none.
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
}

// ---------------------------------------------------------------------------------------------
// Pasted texts of a megabyte and more: no hang, no huge allocation, the same rules.

constexpr std::size_t kLong = 4 << 20;

// kLong is 4 << 20 = 4194304 characters. Each call must skip that many leading blanks or zeros
// without counting them as digits. For example, "$" followed by all those zeros and then FFFFFFFF
// still reads as -1 in 32 bits.
TEST(LongTexts, IntegersSkipLongRunsOfBlanksAndZeros)
{
    EXPECT_EQ(TextToInteger(WithRun("", kLong, ' ', "12")), 12);
    EXPECT_EQ(TextToInteger(WithRun("-", kLong, '0', "12")), -12);
    EXPECT_EQ(TextToInteger(WithRun("$", kLong, '0', "FFFFFFFF")), -1);
    EXPECT_EQ(TextToInt64(WithRun("", kLong, '0', "9223372036854775807")), kInt64Max);
    EXPECT_EQ(TextToInt64(WithRun("-$", kLong, '0', "1F")), -31);
}

TEST(LongTexts, IntegersFailOnLongRunsOfDigits)
{
    // Four million digits far exceed either range; the readers must fail on them rather than run
    // on or wrap.
    const std::string digits(kLong, '7');
    ExpectConvertError([&] { TextToInteger(digits); }, IntegerMessage(digits));
    EXPECT_EQ(TextToIntegerOr(digits, kFallback), kFallback);
    const std::string hex = WithRun("$", kLong, '7', "");
    // The hex path of the 64-bit reader has to fail on overflow just as the decimal path does.
    ExpectConvertError([&] { TextToInt64(hex); }, IntegerMessage(hex));
}

TEST(LongTexts, FloatsWeighEveryDigitsPlace)
{
    // The exponents are built from kLong itself, so the digit run and the exponent cancel exactly.
    const std::string places = std::to_string(kLong);
    // The 1 sits at 10^-(kLong+1); the exponent raises it by kLong places to 10^-1, which reads as
    // 0.1.
    EXPECT_EQ(TextToFloat(WithRun("0.", kLong, '0', "1e" + places)), 0.1L);
    // "1" followed by kLong zeros is 10^kLong, and e-kLong brings it back to 1.
    EXPECT_EQ(TextToFloat(WithRun("1", kLong, '0', "e-" + places)), 1.0L);
    EXPECT_EQ(TextToFloat(WithRun("", kLong, ' ', "1.5") + std::string(kLong, ' ')), 1.5L);
    // The exponent's kLong leading zeros add nothing, so the exponent reads as 7.
    EXPECT_EQ(TextToFloat(WithRun("1e", kLong, '0', "7")), 1e7L);
    // An exponent of kLong nines is far below the denormal range, so the value reads as 0.
    EXPECT_EQ(TextToFloat(WithRun("1e-", kLong, '9', "")), 0.0L);
    const std::string tooLarge(kLong, '9');
    // kLong nines are about 10^4194304, beyond the long double range, so the text must fail rather
    // than become infinity.
    ExpectConvertError([&] { TextToFloat(tooLarge); }, FloatMessage(tooLarge));
    const std::string hugeExponent = WithRun("1e", kLong, '9', "");
    ExpectConvertError([&] { TextToFloat(hugeExponent); }, FloatMessage(hugeExponent));
}

// ---------------------------------------------------------------------------------------------
// Whole-number text.

struct WholeCase {
    // Both the input value and the exact expected text live on the row.
    const char *name;
    std::int64_t value;
    const char *text;
};

class WholeNumber : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumber, PrintsPlainDigits)
{
    // The expected texts show there is no grouping. kInt64Min is the one value whose magnitude has
    // no positive int64 counterpart.
    EXPECT_EQ(WholeNumberText(GetParam().value), GetParam().text);
}

const WholeCase kWholeCases[] = {
    {"Zero", 0, "0"},
    {"Positive", 7, "7"},
    {"Negative", -5, "-5"},
    {"NoGrouping", 1234567, "1234567"},
    {"Max", kInt64Max, "9223372036854775807"},
    {"Min", kInt64Min, "-9223372036854775808"},
};
INSTANTIATE_TEST_SUITE_P(Values, WholeNumber, testing::ValuesIn(kWholeCases), CaseName<WholeCase>);

// ---------------------------------------------------------------------------------------------
// The general number format.

struct GeneralCase {
    // Only used to name the generated test.
    const char *name;
    double value;
    // Installed by the fixture; it changes only the character between the integer and fraction
    // digits, never the 'E'.
    char separator;
    const char *text;
};

class GeneralFormat : public testing::TestWithParam<GeneralCase> {
protected:
    // The same per-case separator set-up and restore as FloatConversion.
    void SetUp() override { SetDecimalSeparator(GetParam().separator); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_P(GeneralFormat, PrintsTheRoundedValue)
{
    // The rows fix at most 15 significant digits with trailing zeros dropped, plain notation when
    // the first digit's power of ten lies from -4 to 14 and scientific notation otherwise.
    EXPECT_EQ(GeneralNumberText(GetParam().value), GetParam().text);
}

// Infinity and NaN are not results of any conversion here, but the formatter must still print
// them.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
constexpr double kNormalMin = std::numeric_limits<double>::min();

// Rounding is half up on the first dropped digit of the exact binary value. For example,
// 999999999999999.5 rounds up to 10^15, which moves the first digit's power to 15 and so switches
// the output to "1E15". Minus zero prints as "0".
const GeneralCase kGeneralCases[] = {
    // zero
    {"Zero", 0.0, '.', "0"},
    {"MinusZero", -0.0, '.', "0"},
    // plain notation
    {"Twelve", 12.0, '.', "12"},
    {"MinusFive", -5.0, '.', "-5"},
    {"Hundred", 100.0, '.', "100"},
    {"Fraction", 12.5, '.', "12.5"},
    {"OneThird", 1.0 / 3.0, '.', "0.333333333333333"},
    {"TwoThirdsRoundsUp", 2.0 / 3.0, '.', "0.666666666666667"},
    {"TenthsSumDropsTheBinaryTail", 0.1 + 0.2, '.', "0.3"},
    {"ProductOfSixDigitNines", 999999.0 * 999999.0, '.', "999998000001"},
    {"FifteenIntegerDigits", 123456789012345.0, '.', "123456789012345"},
    {"TenToTheFourteenth", 1e14, '.', "100000000000000"},
    {"TenThousandth", 0.0001, '.', "0.0001"},
    {"SmallFraction", 0.00015, '.', "0.00015"},
    {"RoundsUpIntoTenThousandth", 0.00009999999999999999, '.', "0.0001"},
    // scientific notation
    {"TenToTheFifteenth", 1e15, '.', "1E15"},
    {"NineHundredThousandths", 9e-5, '.', "9E-5"},
    {"EighteenDigits", 123456789012345678.0, '.', "1.23456789012346E17"},
    {"SixteenIntegerDigits", 1234567890123456.0, '.', "1.23456789012346E15"},
    {"NegativeSmall", -1.5e-7, '.', "-1.5E-7"},
    {"Large", 1e300, '.', "1E300"},
    {"Small", 1e-300, '.', "1E-300"},
    {"DoubleMax", std::numeric_limits<double>::max(), '.', "1.79769313486232E308"},
    // the denormals and their edges: formatted from their exact value as normal values are,
    // even where the shortest digits that read back stand at another power of ten
    {"SmallestDenormal", kDenormMin, '.', "4.94065645841247E-324"},
    {"MinusSmallestDenormal", -kDenormMin, '.', "-4.94065645841247E-324"},
    {"TwiceTheSmallestDenormal", 2 * kDenormMin, '.', "9.88131291682493E-324"}, // shortest: 1e-323
    {"DenormalNearTenToTheMinus310", 1e-310, '.', "9.99999999999997E-311"},     // shortest: 1e-310
    {"DenormalRoundsUp", 3e-320, '.', "2.99996660154805E-320"},                 // 2.99996660154804|9
    {"DenormalOfManyDigits", 1.5e-315, '.', "1.50000000019285E-315"},
    {"LargestDenormal", std::nextafter(kNormalMin, 0.0), '.', "2.2250738585072E-308"},
    {"SmallestNormal", kNormalMin, '.', "2.2250738585072E-308"},
    {"AboveTheSmallestNormal", std::nextafter(kNormalMin, 1.0), '.', "2.2250738585072E-308"},
    {"MinusLargestDenormal", -std::nextafter(kNormalMin, 0.0), '.', "-2.2250738585072E-308"},
    // rounding half up on the exact value's first dropped digit
    {"HalfRoundsUpIntoTenToTheFifteenth", 999999999999999.5, '.', "1E15"},
    {"BelowHalfRoundsDown", 999999999999999.4, '.', "999999999999999"},
    {"ExactHalfRoundsUp", 1000000000000005.0, '.', "1.00000000000001E15"},
    {"ShortDigitsEndInFiveExactValueBelow", 100000.0000000005, '.', "100000"},
    {"ShortDigitsEndInFiveExactValueAbove", 1.000000000000005, '.', "1.00000000000001"},
    {"ShortDigitsEndInFiveExactValueBelowUp", 100000.0000000015, '.', "100000.000000001"},
    // the separator in force
    {"CommaOneThird", 1.0 / 3.0, ',', "0,333333333333333"},
    {"CommaFraction", 12.5, ',', "12,5"},
    {"CommaScientific", 1.5e20, ',', "1,5E20"},
    {"CommaWhole", 12.0, ',', "12"},
    // values no result produces, which must still print
    {"Infinity", kInfinity, '.', "INF"},
    {"MinusInfinity", -kInfinity, '.', "-INF"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), '.', "NAN"},
};
// General-format rows are named under the Values prefix.
INSTANTIATE_TEST_SUITE_P(Values, GeneralFormat, testing::ValuesIn(kGeneralCases), CaseName<GeneralCase>);

// The digits and power of ten of a general-format text, read back: what it says, whichever
// notation it uses.
struct ReadBack {
    // Set from a leading '-'; that is the only sign this reader expects.
    bool negative = false;
    // For example, "0.00015" gives "15".
    std::string digits; // significant, no trailing zeros
    // For example, "12.5" gives 1, and "9E-5" gives -5.
    int exponent = 0;   // power of ten of the first digit
    // Whether the text used 'E'. The sweeps compare it with the -4..14 rule worked out by
    // ExactRounding.
    bool scientific = false;
};

// The text is taken by value so the sign, exponent and point can be erased in place. Trace for
// "-1.5E-7": the power is -7, the body is "1.5" with one integer digit, the digits are "15", and
// the exponent is -7 + 1 - 1 - 0 = -7. The text must contain a nonzero digit, or find_first_not_of
// returns npos and substr throws; the sweeps pass only nonzero values.
ReadBack ReadGeneral(std::string text)
{
    ReadBack r;
    if (text.front() == '-') {
        r.negative = true;
        text.erase(0, 1);
    }
    const std::size_t e = text.find('E');
    r.scientific = e != std::string::npos;
    int power = 0;
    if (r.scientific) {
        // from_chars accepts a leading '-' but not '+'; the format writes exponents such as E15
        // with no plus sign.
        std::from_chars(text.data() + e + 1, text.data() + text.size(), power);
        text.resize(e);
    }
    const std::size_t point = text.find('.');
    const std::size_t intCount = point == std::string::npos ? text.size() : point;
    if (point != std::string::npos)
        text.erase(point, 1);
    const std::size_t lead = text.find_first_not_of('0');
    r.digits = text.substr(lead);
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    // The point's position and the count of leading zeros locate the first significant digit. For
    // "0.0001": intCount is 1, lead is 4, so the exponent is 0 + 1 - 1 - 4 = -4.
    r.exponent = power + static_cast<int>(intCount) - 1 - static_cast<int>(lead);
    return r;
}

// The exact expansion of a double rounded half up to 15 digits, worked out the long way.
ReadBack ExactRounding(double value)
{
    char exact[800];
    // Precision 766 asks for 767 significant digits. The 800-byte buffer holds them, the point and
    // an exponent as long as "e-324".
    const char *end = std::to_chars(exact, exact + sizeof exact, std::fabs(value), std::chars_format::scientific, 766).ptr;
    const char *first = exact;
    ReadBack r;
    r.negative = value < 0;
    const char *e = std::find(first, end, 'e');
    // The '+' of a positive exponent is skipped because from_chars rejects it.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, r.exponent);
    std::uint64_t sixteen = 0; // the first sixteen significant digits
    // The value is nonzero, so the first digit is at least 1. The loop therefore stops once
    // exactly sixteen digits have been read, skipping the point.
    for (const char *p = first; sixteen < 1'000'000'000'000'000; ++p) {
        if (*p != '.')
            sixteen = sixteen * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    // Adding 5 to the sixteenth digit before dividing rounds half up on that digit alone. For
    // example, 9999999999999995 becomes 1000000000000000, which has 16 digits.
    std::string digits = std::to_string((sixteen + 5) / 10);
    // A carry into a new leading digit moves the first digit one power of ten higher.
    if (digits.size() > 15)
        ++r.exponent;
    digits.erase(digits.find_last_not_of('0') + 1);
    r.digits = digits;
    // The same notation thresholds the formatter must follow, checked here on the rounded
    // exponent.
    r.scientific = r.exponent > 14 || r.exponent < -4;
    return r;
}

void ExpectGeneralMatchesExactRounding(double value)
{
    // Each field is compared separately, and the printed text is attached to every failure report.
    const ReadBack expected = ExactRounding(value);
    const std::string text = GeneralNumberText(value);
    const ReadBack printed = ReadGeneral(text);
    EXPECT_EQ(printed.negative, expected.negative) << text;
    EXPECT_EQ(printed.digits, expected.digits) << text;
    EXPECT_EQ(printed.exponent, expected.exponent) << text;
    EXPECT_EQ(printed.scientific, expected.scientific) << text;
}

// Doubles of every magnitude, from random bit patterns, round as their exact value does.
TEST(GeneralFormatSweep, RandomBitPatternsRoundLikeTheExactValue)
{
    // A fixed seed makes every run test the same doubles.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 100000; ++i) {
        // Any 64-bit pattern is taken, so normal numbers, denormals, zeros, infinities and NaNs
        // all occur. The check skips the ones ReadGeneral and ExactRounding cannot handle.
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value) && value != 0)
            ExpectGeneralMatchesExactRounding(value);
    }
}

// Doubles read from 16-digit texts ending in 5: the halfway points of the 15-digit grid, where
// the shortest digits of the double tell nothing about the side its exact value lies on.
TEST(GeneralFormatSweep, NearHalfwayPointsRoundLikeTheExactValue)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> mantissa(100'000'000'000'000, 999'999'999'999'999);
    std::uniform_int_distribution<int> power(-330, 300);
    for (int i = 0; i < 100000; ++i) {
        // Fifteen random digits, a 5 and an exponent. For example, 123456789012345 with power -3
        // gives "1234567890123455e-3".
        const std::string text = std::to_string(mantissa(random)) + "5e" + std::to_string(power(random));
        double value = 0;
        // Texts outside the double range make from_chars report an error and leave value at 0,
        // which the check below skips.
        std::from_chars(text.data(), text.data() + text.size(), value);
        if (value != 0 && std::isfinite(value))
            ExpectGeneralMatchesExactRounding(value);
    }
}

} // namespace
