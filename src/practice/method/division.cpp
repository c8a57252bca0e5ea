// Division as each school writes it: long division from the left (how many times, multiply and
// subtract, bring down), in the layout the school sets it out in; or, the Dutch way, in bites of
// round multiples of the divisor whose counts add up to the quotient.

#include <algorithm>

#include "practice/method.h"
#include "practice/method/digits.h"
#include "practice/method/procedures.h"

namespace practice {

namespace {

using namespace digits;

// Long division.
//: Show how, long division at the start: the divisor %1 does not go into %2, the first digits, so one more digit is taken, making %3.
constexpr TTextSource kTakeMore = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2, so take the next digit too: %3.");
//: Show how, long division of a number smaller than the divisor: %1 does not go into %2, the whole number.
constexpr TTextSource kNoneFit = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2, and there are no more digits: the quotient is 0.");
//: Show how, long division: the divisor %1 goes into %2 %3 times (%3 is a single digit, 1 to 9), and %3 is written in the quotient.
constexpr TTextSource kHowMany = PRACTICE_TEXT("ShowHowMethod", "How many times does %1 go into %2? %3: write %3 in the quotient.");
//: Show how, long division: the quotient digit %1 times the divisor %2 is %3, taken away from %4 leaves %5.
constexpr TTextSource kMultiplySubtract = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3, and %4 - %3 = %5.");
//: Show how, long division: the next digit %1 of the number divided is written beside what was left, making %2.
constexpr TTextSource kBringDown = PRACTICE_TEXT("ShowHowMethod", "Bring down %1: that makes %2.");
//: Show how, long division: the divisor %1 does not go into %2, so the quotient gets the digit 0.
constexpr TTextSource kZeroFits = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2: write 0 in the quotient.");
//: Show how, last step of long division: %1 is left over and is less than the divisor.
constexpr TTextSource kRemainderIs = PRACTICE_TEXT("ShowHowMethod", "No digits are left to bring down, and %1 is left over: the remainder is %1.");
//: Show how, last step of long division when nothing is left over.
constexpr TTextSource kNoRemainder = PRACTICE_TEXT("ShowHowMethod", "No digits are left to bring down, and nothing is left over: the remainder is 0.");

// Dividing by bites (the Dutch way): round multiples of the divisor taken away, their counts added.
//: Show how, first step of division by bites: %1 is the number divided, %2 the divisor. Each bite is the divisor times a round number (such as 100, 40 or 3).
constexpr TTextSource kPlanBites = PRACTICE_TEXT("ShowHowMethod", "Divide %1 by %2 in bites: take away as many times %2 as fit, a round number of times, and write each count beside its bite.");
//: Show how, division by bites, one bite: %1 x %2 = %3 is taken from %4, leaving %5; the count %1 is written beside it.
constexpr TTextSource kBite = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3 fits into %4. Take it away: %4 - %3 = %5. Write %1 beside it.");
//: Show how, division by bites, the end: %1 is left, which is less than the divisor %2; it is the remainder.
constexpr TTextSource kBitesDone = PRACTICE_TEXT("ShowHowMethod", "%1 is left, less than %2, so no more bites fit: the remainder is %1.");
//: Show how, division by bites, when the divisor %1 is more than the number divided, %2: nothing fits.
constexpr TTextSource kBitesNone = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2, so no bite fits: the quotient is 0 and the remainder is %2.");
//: Show how, division by bites, after the bites: the counts %1 (such as "100 + 40 + 3") are added, making the quotient %2.
constexpr TTextSource kAddCounts = PRACTICE_TEXT("ShowHowMethod", "Add the counts: %1 = %2. That is the quotient.");
//: Show how, division by bites, after a single bite: its count %1 is the quotient.
constexpr TTextSource kOneCount = PRACTICE_TEXT("ShowHowMethod", "Only one bite was taken, so its count, %1, is the quotient.");

//: Show how, first step of long division: %1 is the number divided, %2 the divisor.
constexpr TTextSource kPlanDivide = PRACTICE_TEXT("ShowHowMethod", "Divide %1 by %2 from the left, one digit at a time.");
//: Show how, the last sentence of a long division with a remainder: %1 divided by %2 gives the quotient %3 and the remainder %4.
constexpr TTextSource kSoDivide = PRACTICE_TEXT("ShowHowMethod", "So %1 divided by %2 is %3, remainder %4.");
//: Show how, the last sentence of a long division without a remainder: %1 divided by %2 gives %3.
constexpr TTextSource kSoDivideExactly = PRACTICE_TEXT("ShowHowMethod", "So %1 divided by %2 is %3 exactly.");
//: Show how, long division by a divisor of two or three digits: the question before the quotient digit is estimated (the answer follows in the next sentences).
constexpr TTextSource kHowManyAsk = PRACTICE_TEXT("ShowHowMethod", "How many times does %1 go into %2?");
//: Show how, long division, estimating a quotient digit: the divisor %1 rounded to its first digit's place, up or down, is %2 (such as "32 is about 30", "78 is about 80").
constexpr TTextSource kRoundDivisor = PRACTICE_TEXT("ShowHowMethod", "%1 is about %2.");
//: Show how, long division, estimating a quotient digit with the divisor rounded: its first digit(s) %1 go into %2 (the front of the number divided) about %3 times.
constexpr TTextSource kEstimateAbout = PRACTICE_TEXT("ShowHowMethod", "%1 goes into %2 about %3 times.");
//: Show how, long division, estimating a quotient digit 1 with the divisor rounded: %1 goes into %2 about once.
constexpr TTextSource kEstimateAboutOnce = PRACTICE_TEXT("ShowHowMethod", "%1 goes into %2 about once.");
//: Show how, long division, checking an estimated quotient digit %1 that is too big: %2 is the product worked out (such as "9 x 32 = 288"), more than the number divided.
constexpr TTextSource kTryTooMuch = PRACTICE_TEXT("ShowHowMethod", "Try %1: %2, too much.");
//: Show how, long division, checking an estimated quotient digit %1 that is too small: %2 is the product worked out (such as "3 x 32 = 96"); %3 is left, and the divisor %4 still goes into it.
constexpr TTextSource kTryTooLittle = PRACTICE_TEXT("ShowHowMethod", "Try %1: %2 leaves %3, and %4 still goes into it.");
//: Show how, long division, the quotient digit %1 found: %2 is its product worked out (such as "8 x 32 = 256"), which fits; %3 the next one (such as "9 x 32 = 288"), too much. Then %1 is written in the quotient.
constexpr TTextSource kTryFits = PRACTICE_TEXT("ShowHowMethod", "Try %1: %2 fits, %3 is too much. Write %1.");
//: Show how, long division, the quotient digit 9 found: %2 is its product worked out (such as "9 x 32 = 288"), which fits. Then %1 is written in the quotient.
constexpr TTextSource kTryFitsNine = PRACTICE_TEXT("ShowHowMethod", "Try %1: %2 fits. Write %1.");
//: Show how, long division of a school that subtracts by counting up: the quotient digit %1 times the divisor %2 is %3; counting up from %3 to %4 gives %5 (such as "from 8 up to 9 is 1").
constexpr TTextSource kMultiplyCountUp = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3, and from %3 up to %4 is %5.");

// Short division: only what is left over is written.
//: Show how, short division, a quotient digit %3 that leaves %4 over: the divisor %1 goes into %2 %3 times; %4 is written small before the next digit of the number divided, which makes %5.
constexpr TTextSource kShortCarry = PRACTICE_TEXT("ShowHowMethod", "How many times does %1 go into %2? %3, and %4 is left over. Write %3 in the quotient and %4 small before the next digit: that makes %5.");
//: Show how, short division, a quotient digit %3 that leaves nothing over: the divisor %1 goes into %2 exactly %3 times.
constexpr TTextSource kShortExact = PRACTICE_TEXT("ShowHowMethod", "How many times does %1 go into %2? %3, with nothing left over: write %3 in the quotient.");
//: Show how, short division, the last quotient digit %3, which leaves %4 over: the divisor %1 goes into %2 %3 times.
constexpr TTextSource kShortLast = PRACTICE_TEXT("ShowHowMethod", "How many times does %1 go into %2? %3, and %4 is left over: write %3 in the quotient.");
//: Show how, short division: the divisor %1 does not go into %2, so 0 is written in the quotient and %2 small before the next digit, which makes %3.
constexpr TTextSource kShortZero = PRACTICE_TEXT("ShowHowMethod", "%1 does not go into %2: write 0 in the quotient and %2 small before the next digit: that makes %3.");
//: Show how, short division written under the number divided, what is left found by counting up: the quotient digit %1 times the divisor %2 is %3; from %3 up to %4 is %5, which is written (German "2 mal 4 ist 8, auf 9 fehlt 1").
constexpr TTextSource kShortCountUp = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3, and from %3 up to %4 is %5: write %5.");
//: Show how, last step of short division: %1 is left over and is less than the divisor.
constexpr TTextSource kShortRemainderIs = PRACTICE_TEXT("ShowHowMethod", "No digits are left, and %1 is left over: the remainder is %1.");
//: Show how, last step of short division when nothing is left over.
constexpr TTextSource kShortNoRemainder = PRACTICE_TEXT("ShowHowMethod", "No digits are left, and nothing is left over: the remainder is 0.");

// How a quotient digit is found with a divisor of two or three digits: the divisor rounded to
// its first digit's place, up or down, that digit into the front of the part for an estimate,
// and the estimate tried, down or up, until the digit fits ("32 is about 30. 3 goes into 14
// about 4 times. Try 4: 4 x 32 = 128 fits, 5 x 32 = 160 is too much. Write 4.").
void Estimate(std::uint64_t divisor, std::uint64_t part, int quotientDigit, std::vector<TText> &words)
{
    std::uint64_t place = 1;
    while (divisor / place >= 10)
        place *= 10;
    std::uint64_t first = divisor / place + (divisor / (place / 10) % 10 >= 5);
    if (first == 10) {
        first = 1;
        place *= 10;
    }
    const std::uint64_t front = part / place;
    // Where the rounded divisor is more than the front of the part, there is nothing to
    // estimate with: the digit is tried from 1.
    const std::uint64_t about = std::clamp<std::uint64_t>(front / first, 1, 9);
    if (front >= first) {
        if (first * place != divisor)
            words.push_back(Say(kRoundDivisor, {Str(divisor), Str(first * place)}));
        words.push_back(about == 1 ? Say(kEstimateAboutOnce, {Str(first), Str(front)})
                                   : Say(kEstimateAbout, {Str(first), Str(front), Str(about)}));
    }
    const auto times = [divisor](std::uint64_t d) { return Str(d) + " x " + Str(divisor) + " = " + Str(d * divisor); };
    const auto digit = static_cast<std::uint64_t>(quotientDigit);
    for (std::uint64_t t = about; t > digit; --t)
        words.push_back(Say(kTryTooMuch, {Str(t), times(t)}));
    for (std::uint64_t t = about; t < digit; ++t)
        words.push_back(Say(kTryTooLittle, {Str(t), times(t), Str(part - t * divisor), Str(divisor)}));
    words.push_back(digit == 9 ? Say(kTryFitsNine, {Str(digit), times(digit)})
                               : Say(kTryFits, {Str(digit), times(digit), times(digit + 1)}));
}

// The remainder at the end of a division, as the learner writes it.
std::uint64_t RemainderOf(TLearner &learner, std::uint64_t left)
{
    if (left > 0 && learner.Ask(TDecision::Remainder, -1, [&] { return std::vector<std::string>{Str(left)}; })
                        == TWay::LeftOut)
        return 0;
    return left;
}

// Rows: the problem 0, then per bite a row of the bite (its count beside it, a "-" Sign left of
// it, a Rule under it) and a row of what is left; the counts' sum, the quotient, beside the last
// row under a rule of its own. Counts and the quotient carry their place + 1 as column, the
// count's times sign column 0.
void WorkBites(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner)
{
    const std::string &dividend = w.top;
    const std::string &divisorText = w.bottom;
    const std::uint64_t divisor = Value(divisorText);
    paper.Number(TMarkRole::First, 0, 0, dividend);
    paper.Number(TMarkRole::Second, 0, 0, divisorText);
    paper.Step(-1, {Say(kPlanBites, {dividend, divisorText})});
    std::uint64_t rest = Value(dividend);
    std::vector<std::uint64_t> counts;
    int row = 0;
    for (int place = Length(dividend) - 1; place >= 0; --place) {
        std::uint64_t power = 1;
        for (int i = 0; i < place; ++i)
            power *= 10;
        std::uint64_t times = rest / power / divisor;
        if (times == 0)
            continue;
        // The last bite: the learner may stop one divisor short of what fits.
        if (place == 0 && learner.Ask(TDecision::BiteCount, place, [&] {
                return std::vector<std::string>{Str(times - 1), divisorText, Str(rest - (times - 1) * divisor)};
            }) == TWay::OneTooSmall)
            --times;
        if (times == 0)
            continue;
        const std::uint64_t count = times * power;
        const std::uint64_t bite = count * divisor;
        const std::string restText = Str(rest);
        const std::string biteText = Str(bite);
        rest -= bite;
        paper.Number(TMarkRole::Product, row + 1, 0, biteText);
        paper.Mark(TMarkRole::Sign, row + 1, Length(restText), "-");
        paper.Mark(TMarkRole::Rule, row + 1, 0, "", Length(restText));
        paper.Number(TMarkRole::Difference, row + 2, 0, Str(rest));
        paper.Number(TMarkRole::Count, row + 1, 1, Str(count));
        paper.Mark(TMarkRole::Count, row + 1, 0, std::string(school.timesSign));
        paper.Step(-1, {Say(kBite, {Str(count), divisorText, biteText, restText, Str(rest)})});
        counts.push_back(count);
        row += 2;
    }
    std::uint64_t quotient = 0;
    std::string terms;
    for (const std::uint64_t count : counts) {
        quotient += count;
        terms += (terms.empty() ? "" : " + ") + Str(count);
    }
    if (counts.size() > 1 && learner.Ask(TDecision::CountsAdded, -1, [&] {
            return std::vector<std::string>{terms, Str(quotient)};
        }) == TWay::WithoutPlaces) {
        quotient = 0;
        for (const std::uint64_t count : counts)
            quotient += static_cast<std::uint64_t>(Str(count)[0] - '0');
    }
    w.result = Str(quotient);
    w.remainder = Str(RemainderOf(learner, rest));
    const int sumRow = std::max(row, 1);
    paper.Number(TMarkRole::Quotient, sumRow, 1, w.result);
    std::vector<TText> words;
    if (counts.empty())
        words.push_back(Say(kBitesNone, {divisorText, dividend}));
    else
        words.push_back(Say(kBitesDone, {w.remainder, divisorText}));
    if (counts.size() == 1)
        words.push_back(Say(kOneCount, {w.result}));
    else if (counts.size() > 1)
        words.push_back(Say(kAddCounts, {terms, w.result}));
    words.push_back(rest == 0 ? Say(kSoDivideExactly, {dividend, divisorText, w.result})
                              : Say(kSoDivide, {dividend, divisorText, w.result, w.remainder}));
    paper.Step(-1, std::move(words));
}

// How much of a long division is written.
enum class TForm {
    Long,       // each product and what is left, the next digit brought down beside it
    ShortSmall, // only what is left, small before the next digit ("bus stop")
    ShortBelow, // only what is left, under the number divided, the next digit beside it
};

// Rows: dividend 0, then per quotient digit that is not 0 a row of the product and a row of what
// is left (Long), or a row of what is left (ShortBelow); ShortSmall writes what is left in the
// corner of the next digit's square in row 0.
void WorkLongDivision(TWorking &w, TPaper &paper, TLearner &learner, TForm form, bool countUp)
{
    const std::string &dividend = w.top;
    const std::uint64_t divisor = Value(w.bottom);
    const std::string &divisorText = w.bottom;
    const int n = Length(dividend);
    const bool isShort = form != TForm::Long;
    const auto digitAt = [&dividend](int i) { return static_cast<std::uint64_t>(dividend[static_cast<std::size_t>(i)] - '0'); };
    paper.Number(TMarkRole::First, 0, 0, dividend);
    paper.Number(TMarkRole::Second, 0, 0, divisorText);
    paper.Step(-1, {Say(kPlanDivide, {dividend, divisorText})});
    // The first digits taken, one at a time, until the divisor goes in.
    int i = 0;
    std::uint64_t part = digitAt(0);
    while (part < divisor && i + 1 < n) {
        const std::uint64_t more = part * 10 + digitAt(i + 1);
        if (divisor < 10 && learner.Ask(TDecision::TakeMore, n - 2 - i, [&] {
                return std::vector<std::string>{divisorText, Str(part), Str(more)};
            }) == TWay::Alone)
            break;
        paper.Step(n - 2 - i, {Say(kTakeMore, {divisorText, Str(part), Str(more)})});
        part = more;
        ++i;
    }
    const bool onlyMove = i == n - 1 && part < divisor;
    int row = 0; // the row holding what the divisor goes into next
    std::string quotient;
    std::uint64_t left = 0;
    for (bool firstMove = true;; firstMove = false) {
        const int column = n - 1 - i;
        const bool last = i + 1 >= n;
        int digit = static_cast<int>(part / divisor);
        if (last && digit > 0 && learner.Ask(TDecision::LastDigit, static_cast<int>(quotient.size()), [&] {
                const std::uint64_t less = static_cast<std::uint64_t>(digit - 1) * divisor;
                return std::vector<std::string>{Str(part) + " - " + Str(less), Str(part - less), divisorText, Str(digit)};
            }) == TWay::OneTooSmall)
            --digit;
        const std::string digitText = Str(digit);
        const std::uint64_t product = static_cast<std::uint64_t>(digit) * divisor;
        left = part - product;
        // What the next part is, once the next digit is brought down or written beside.
        const std::uint64_t next = last ? 0 : left * 10 + digitAt(i + 1);
        std::vector<TText> words;
        if (digit == 0) {
            const bool omitted = !firstMove && learner.Ask(TDecision::ZeroDigit, static_cast<int>(quotient.size()), [&] {
                return std::vector<std::string>{divisorText, Str(part)};
            }) == TWay::Omitted;
            if (!omitted) {
                paper.Mark(TMarkRole::Quotient, 0, column, "0");
                quotient += digitText;
                w.parts.push_back(Str(part));
            }
            if (form == TForm::ShortSmall && !last && left > 0)
                words.push_back(Say(kShortZero, {divisorText, Str(part), Str(next)}));
            else
                words.push_back(Say(onlyMove ? kNoneFit : kZeroFits, {divisorText, Str(part)}));
            paper.Step(column, std::move(words));
        } else {
            paper.Mark(TMarkRole::Quotient, 0, column, digitText);
            quotient += digitText;
            w.parts.push_back(Str(part));
            const bool estimated = divisorText.size() == 2 || divisorText.size() == 3;
            if (form == TForm::ShortSmall)
                words.push_back(Say(last ? (left > 0 ? kShortLast : kShortExact) : (left > 0 ? kShortCarry : kShortExact),
                                    {divisorText, Str(part), digitText, Str(left), Str(next)}));
            else if (estimated)
                words.push_back(Say(kHowManyAsk, {divisorText, Str(part)}));
            else
                words.push_back(Say(kHowMany, {divisorText, Str(part), digitText}));
            if (estimated && form != TForm::ShortSmall)
                Estimate(divisor, part, digit, words);
            paper.Step(column, std::move(words));
            const std::string productText = Str(product);
            if (form == TForm::Long) {
                paper.Number(TMarkRole::Product, row + 1, column, productText);
                paper.Mark(TMarkRole::Sign, row + 1, column + Length(productText), "-");
                paper.Mark(TMarkRole::Rule, row + 1, column, "", std::max(Length(productText), Length(Str(part))));
                // Nothing left before a digit brought down is not written: the row would read "08".
                if (left > 0 || last)
                    paper.Number(TMarkRole::Difference, row + 2, column, Str(left));
                paper.Step(column, {Say(countUp ? kMultiplyCountUp : kMultiplySubtract,
                                        {digitText, divisorText, productText, Str(part), Str(left)})});
                row += 2;
            } else if (form == TForm::ShortBelow) {
                // What is left is written even when it is 0: the step says to write it.
                paper.Number(TMarkRole::Difference, row + 1, column, Str(left));
                paper.Step(column, {Say(kShortCountUp, {digitText, divisorText, productText, Str(part), Str(left)})});
                row += 1;
            }
        }
        if (last)
            break;
        ++i;
        const std::string down(1, dividend[static_cast<std::size_t>(i)]);
        part = next;
        // Dividing digit by digit, what was left is not brought down with the next digit.
        const bool alone = left > 0 && divisor < 10 && learner.Ask(TDecision::BringDown, column - 1, [&] {
            return std::vector<std::string>{Str(left), Str(part)};
        }) == TWay::Alone;
        if (alone)
            part = digitAt(i);
        if (form == TForm::ShortSmall) {
            // What is left goes small before the next digit, in the corner of its square.
            if (left > 0 && !alone)
                paper.Mark(TMarkRole::Added, 0, column - 1, Str(left));
        } else {
            paper.Mark(TMarkRole::BroughtDown, row, column - 1, down);
            paper.Step(column - 1, {Say(kBringDown, {down, Str(part)})});
        }
    }
    w.result = std::string(WithoutLeadingZeros(quotient));
    w.remainder = Str(RemainderOf(learner, left));
    if (left == 0)
        paper.Step(-1, {Say(isShort ? kShortNoRemainder : kNoRemainder), Say(kSoDivideExactly, {dividend, divisorText, w.result})});
    else
        paper.Step(-1, {Say(isShort ? kShortRemainderIs : kRemainderIs, {Str(left)}),
                        Say(kSoDivide, {dividend, divisorText, w.result, Str(left)})});
}

} // namespace

void WorkDivision(TWorking &w, TPaper &paper, const TSchool &school, TLearner &learner)
{
    if (school.division == TDivisionMethod::DutchHapjes) {
        WorkBites(w, paper, school, learner);
        return;
    }
    const bool countUp = school.subtraction == TSubtractionMethod::EqualAdditionsCountUp;
    TForm form = TForm::Long;
    if (w.method == TMethod::ShortDivision)
        form = school.division == TDivisionMethod::EnglishBracket ? TForm::ShortSmall : TForm::ShortBelow;
    WorkLongDivision(w, paper, learner, form, countUp);
}

} // namespace practice
