#include "practice/check.h"

#include <optional>

#include "practice/numbers.h"
#include "practice/worked.h"

namespace practice {

namespace {

// The counters wrap like the 32-bit integers they are, without undefined behaviour.
void Increment(std::int32_t &counter)
{
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

bool IsWholeNumber(const std::string &text)
{
    try {
        TextToInteger(text);
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}

// The learner's answer to an addition, subtraction or multiplication block as a whole number, or
// nothing when it is not one. A product of two six-digit operands runs past 32 bits, so in
// multiplication the answer is read as the operands are, in 64 bits; sums and differences of
// dealt operands always fit 32 bits, whose wrap their results follow.
std::optional<std::int64_t> AnswerValue(TProblemBlock block)
{
    try {
        if (block.Sheet().PracticeType() == ptMultiplication)
            return TextToInt64(block.Answer());
        return TextToInteger(block.Answer());
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

void Judge(TProblemBlock block, TScoreTally &tally, bool right)
{
    block.SetMark(right ? bmCorrect : bmWrong);
    if (right)
        CountCorrect(tally);
    block.Sheet().ShowScoreLine(ScoreLine(tally));
    block.Sheet().ProcessPendingMessages();
}

} // namespace

void CountCorrect(TScoreTally &tally) { Increment(tally.Correct); }

TText ScoreLine(const TScoreTally &tally)
{
    // Worked in 64 bits so that a large count cannot overflow the product.
    const std::int64_t percentage =
        tally.Attempts == 0 ? 0 : std::int64_t{tally.Correct} * 100 / tally.Attempts;
    //: Status bar, left panel of 248 pixels: %1 right answers from %2 judged, %3 per cent of them right
    return {PRACTICE_TEXT("Score", "Score: %1 from %2 [ %3% ]"),
            {WholeNumberText(tally.Correct), WholeNumberText(tally.Attempts), WholeNumberText(percentage)}};
}

std::string ScoreText(const TScoreTally &tally) { return English(ScoreLine(tally)); }

void CheckAnswer(TProblemBlock block, TScoreTally &tally)
{
    const std::optional<std::int64_t> answer = AnswerValue(block);
    if (!answer)
        return;
    if (block.Sheet().PracticeType() >= ptDivision)
        return; // division is judged from the remainder field
    Increment(tally.Attempts);
    const double expected = WorkedResult(block);
    Judge(block, tally, static_cast<double>(*answer) == expected);
}

void CheckDivision(TProblemBlock block, TScoreTally &tally)
{
    if (!IsWholeNumber(block.Answer()))
        return;
    if (block.Remainder().empty())
        return;
    Increment(tally.Attempts);
    const std::int32_t remainder = DivisionRemainder(block);
    bool right;
    if (remainder != 0) {
        const bool remainderRight = TextToIntegerOr(block.Remainder(), 0) == remainder;
        const std::int32_t answer = TextToInteger(block.Answer());
        right = answer == DivisionQuotient(block) && remainderRight;
    } else {
        const std::int32_t answer = TextToInteger(block.Answer());
        right = answer == DivisionQuotient(block) && block.Remainder() == "0";
    }
    Judge(block, tally, right);
}

} // namespace practice
