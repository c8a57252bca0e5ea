#include "practice/worked.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "practice/numbers.h"

namespace practice {

namespace {

// Sums and differences wrap around in signed 32 bits, as the arithmetic of converted values does.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int64_t WrappingMultiply(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// The worked problem of each practice type: %1 and %2 the operands, %3 the result.
constexpr TTextSource WorkedLines[] = {
    //: Last-answer line of addition; %1 + %2 = %3, numbers of up to 12 digits; 319 pixels
    PRACTICE_TEXT("Last answer", "%1 + %2 = %3"),
    //: Last-answer line of subtraction; %1 - %2 = %3; 319 pixels
    PRACTICE_TEXT("Last answer", "%1 - %2 = %3"),
    //: Last-answer line of multiplication, with the school's times sign; 319 pixels
    PRACTICE_TEXT("Last answer", "%1 x %2 = %3"),
    //: Last-answer line of division without remainder, with the school's division sign; 319 pixels
    PRACTICE_TEXT("Last answer", "%1 ÷ %2 = %3"),
};
//: Last-answer line of division with a remainder %4, with the school's division sign and word; 319 pixels
constexpr TTextSource WorkedDivisionWithRemainder = PRACTICE_TEXT("Last answer", "%1 ÷ %2 = %3 remainder %4");

void WriteLine(const TProblemBlock &block, const TTextSource &line, std::vector<std::string> results)
{
    std::vector<std::string> args{block.First(), block.Second()};
    args.insert(args.end(), results.begin(), results.end());
    block.Sheet().ShowLastAnswer(TText{line, std::move(args)});
}

double FloatDifference(const TProblemBlock &block)
{
    const long double first = TextToFloat(block.First());
    const long double second = TextToFloat(block.Second());
    const double difference = static_cast<double>(first - second);
    if (std::isinf(difference))
        //: Error box, when a difference is too large to work out
        throw EOverflow(TText{PRACTICE_TEXT("Errors", "Floating point overflow"), {}});
    return difference;
}

struct TDivision {
    std::int32_t quotient;
    std::int32_t remainder;
};

TDivision Divide(const TProblemBlock &block)
{
    const std::int32_t divisor = TextToInteger(block.Second());
    const std::int32_t dividend = TextToInteger(block.First());
    if (divisor == 0)
        //: Error box, when a division problem's second number is 0
        throw EDivByZero(TText{PRACTICE_TEXT("Errors", "Division by zero"), {}});
    // The one quotient that does not fit: the smallest value by -1 wraps to itself.
    if (divisor == -1)
        return {static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(dividend)), 0};
    return {dividend / divisor, dividend % divisor};
}

} // namespace

double WorkedResult(TProblemBlock block)
{
    const int type = block.Sheet().PracticeType();
    double result = 0;
    if (type == ptAddition) {
        const std::int32_t first = TextToInteger(block.First());
        result = WrappingAdd(first, TextToInteger(block.Second()));
    } else if (type == ptSubtraction) {
        if (block.First().find('.') != std::string::npos) {
            result = FloatDifference(block);
        } else {
            const std::int32_t first = TextToInteger(block.First());
            result = WrappingSubtract(first, TextToInteger(block.Second()));
        }
    } else if (type == ptMultiplication) {
        const std::int64_t second = TextToInt64(block.Second());
        result = static_cast<double>(WrappingMultiply(second, TextToInt64(block.First())));
    } else {
        return 0; // division blocks are worked out by DivisionQuotient and DivisionRemainder
    }
    WriteLine(block, WorkedLines[type], {GeneralNumberText(result)});
    return result;
}

std::int32_t DivisionQuotient(TProblemBlock block)
{
    const TDivision division = Divide(block);
    if (division.remainder != 0)
        WriteLine(block, WorkedDivisionWithRemainder,
                  {WholeNumberText(division.quotient), WholeNumberText(division.remainder)});
    else
        WriteLine(block, WorkedLines[ptDivision], {WholeNumberText(division.quotient)});
    return division.quotient;
}

std::int32_t DivisionRemainder(TProblemBlock block) { return Divide(block).remainder; }

} // namespace practice
