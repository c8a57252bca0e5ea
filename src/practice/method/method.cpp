// The written method's entry points: a block's operands read and worked as the school writes
// the operation (by the right learner, or by a learner who goes another way), and the learner's
// answer compared with the working digit by digit.

#include "practice/method.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "practice/layout.h"
#include "practice/method/digits.h"
#include "practice/method/procedures.h"

namespace practice {

namespace {

using namespace digits;

// Why there is no working.
//: Show how, instead of the working: the first number of the block is empty.
constexpr TTextSource kEmptyFirst = PRACTICE_TEXT("ShowHowMethod", "The first number is empty, so there is nothing to work on paper.");
//: Show how, instead of the working: the second number of the block is empty.
constexpr TTextSource kEmptySecond = PRACTICE_TEXT("ShowHowMethod", "The second number is empty, so there is nothing to work on paper.");
//: Show how, instead of the working: the first number %1 (as typed, cut short when long) has a sign, a decimal point, letters or the like.
constexpr TTextSource kNotWholeFirst = PRACTICE_TEXT("ShowHowMethod", "The first number, %1, is not a whole number written in digits only, so it cannot be worked on paper.");
//: Show how, instead of the working: the second number %1 (as typed, cut short when long) has a sign, a decimal point, letters or the like.
constexpr TTextSource kNotWholeSecond = PRACTICE_TEXT("ShowHowMethod", "The second number, %1, is not a whole number written in digits only, so it cannot be worked on paper.");
//: Show how, instead of the working: the first number has more than %1 digits.
constexpr TTextSource kTooLongFirst = PRACTICE_TEXT("ShowHowMethod", "The first number has more than %1 digits, too many to work on paper here.");
//: Show how, instead of the working: the second number has more than %1 digits.
constexpr TTextSource kTooLongSecond = PRACTICE_TEXT("ShowHowMethod", "The second number has more than %1 digits, too many to work on paper here.");
//: Show how, instead of the working of a division by 0.
constexpr TTextSource kDivisorZero = PRACTICE_TEXT("ShowHowMethod", "The divisor is 0, and no number can be divided by 0.");

// The learner's answer.
//: Show how, after a column heading: the learner's answer has the digit %1 in this column where the result has %2.
constexpr TTextSource kYourDigit = PRACTICE_TEXT("ShowHowMethod", "Your answer has %1 here; the right digit is %2.");
//: Show how, after a column heading: the learner's answer is too short and has no digit in this column; the result has %1.
constexpr TTextSource kYourMissing = PRACTICE_TEXT("ShowHowMethod", "Your answer has no digit here; the right digit is %1.");
//: Show how, after a column heading: the learner's answer is too long and has %1 in a column where the result has no digit.
constexpr TTextSource kYourExtra = PRACTICE_TEXT("ShowHowMethod", "Your answer has %1 here, but the result has no digit in this place.");
//: Show how, a hint after a wrong digit in a column that received a carry.
constexpr TTextSource kHintCarry = PRACTICE_TEXT("ShowHowMethod", "Did you add the carry?");
//: Show how, a hint after a wrong digit in a subtraction column whose top digit was smaller than the digit under it.
constexpr TTextSource kHintBorrow = PRACTICE_TEXT("ShowHowMethod", "Did you borrow? The top digit here is smaller than the one under it.");
//: Show how, a hint after a wrong digit in a subtraction column that lent 1 to the column on its right.
constexpr TTextSource kHintLent = PRACTICE_TEXT("ShowHowMethod", "Did you take away the 1 that this column lent?");
//: Show how, equal additions, a hint after a wrong digit in a column whose top digit was smaller than the digit under it and got 10.
constexpr TTextSource kHintTen = PRACTICE_TEXT("ShowHowMethod", "Did you add 10 to the top digit? Here it is smaller than the digit under it.");
//: Show how, equal additions, a hint after a wrong digit in a column whose bottom digit had 1 written by it.
constexpr TTextSource kHintCarryOn = PRACTICE_TEXT("ShowHowMethod", "Did you add the 1 written by the bottom digit?");
//: Show how: the learner's answer lacks the minus sign of a negative result.
constexpr TTextSource kSignMissing = PRACTICE_TEXT("ShowHowMethod", "Your answer has the right digits but no minus sign, and the result is negative.");
//: Show how: the learner's answer has a minus sign, but the result is not negative.
constexpr TTextSource kSignExtra = PRACTICE_TEXT("ShowHowMethod", "Your answer has a minus sign, but the result is not negative.");
//: Show how, long division: the learner's quotient has the digit %1 where the quotient has %2.
constexpr TTextSource kQuotientDigit = PRACTICE_TEXT("ShowHowMethod", "Your quotient has %1 here; the right digit is %2.");
//: Show how, long division: the learner's quotient is too short; the quotient goes on with the digit %1.
constexpr TTextSource kQuotientMissing = PRACTICE_TEXT("ShowHowMethod", "Your quotient has no digit here; the right digit is %1.");
//: Show how, long division: the learner's quotient is too long and has %1 after the quotient's last digit.
constexpr TTextSource kQuotientExtra = PRACTICE_TEXT("ShowHowMethod", "Your quotient has %1 here, but the quotient has no more digits.");
//: Show how, a hint after a quotient digit that is too large: %1 x %2 = %3 is more than %4.
constexpr TTextSource kHintTooMany = PRACTICE_TEXT("ShowHowMethod", "%1 x %2 = %3, which is more than %4.");
//: Show how, a hint after a quotient digit one too small: %1 is the subtraction with the learner's digit (such as "21 - 14"), %2 what it leaves, %3 the divisor, %4 the right digit.
constexpr TTextSource kHintTooFewOnce = PRACTICE_TEXT("ShowHowMethod", "%1 leaves %2, and %3 still goes into %2 once more: the digit is %4.");
//: Show how, a hint after a quotient digit two or more too small: %1 is the subtraction with the learner's digit (such as "30 - 7"), %2 what it leaves, %3 the divisor, %4 the right digit.
constexpr TTextSource kHintTooFewMore = PRACTICE_TEXT("ShowHowMethod", "%1 leaves %2, and %3 still goes into %2: the digit is %4.");
//: Show how, a hint after a missing 0 in the quotient.
constexpr TTextSource kHintZero = PRACTICE_TEXT("ShowHowMethod", "When the divisor does not go in, write 0 in the quotient.");
//: Show how, long division: the learner's remainder %1 (as typed) is not the remainder %2.
constexpr TTextSource kRemainderWrong = PRACTICE_TEXT("ShowHowMethod", "Your remainder is %1; the remainder is %2.");
//: Show how, a hint after a remainder that is not less than the divisor %1.
constexpr TTextSource kHintRemainderSmall = PRACTICE_TEXT("ShowHowMethod", "A remainder is always less than the divisor, %1.");
//: Show how: the learner's answer %1 (as typed, cut short when long) is not a whole number.
constexpr TTextSource kUnreadable = PRACTICE_TEXT("ShowHowMethod", "Your answer, %1, is not a whole number, so it cannot be compared digit by digit.");

// The headings of the columns, by place.
constexpr std::array<TTextSource, 12> kPlaceHeadings = {
    //: Show how, heading of a step about the ones column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Ones:"),
    //: Show how, heading of a step about the tens column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Tens:"),
    //: Show how, heading of a step about the hundreds column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Hundreds:"),
    //: Show how, heading of a step about the thousands column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Thousands:"),
    //: Show how, heading of a step about the ten thousands column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Ten thousands:"),
    //: Show how, heading of a step about the hundred thousands column; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Hundred thousands:"),
    //: Show how, heading of a step about the millions column (10 to the power 6); a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Millions:"),
    //: Show how, heading of a step about the ten millions column (10 to the power 7); a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Ten millions:"),
    //: Show how, heading of a step about the hundred millions column (10 to the power 8); a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Hundred millions:"),
    //: Show how, heading of a step about the column of 10 to the power 9 (a thousand millions); a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Billions:"),
    //: Show how, heading of a step about the column of 10 to the power 10; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Ten billions:"),
    //: Show how, heading of a step about the column of 10 to the power 11; a complete sentence follows it.
    PRACTICE_TEXT("ShowHowMethod", "Hundred billions:"),
};
//: Show how, heading of a step about a column past the hundred billions: %1 counts the columns from 1 at the ones; a complete sentence follows it.
constexpr TTextSource kPlaceNumbered = PRACTICE_TEXT("ShowHowMethod", "Column %1:");

enum class TOperandState { Ok, Empty, NotWhole, TooLong };

struct TOperand {
    TOperandState state;
    std::string digits; // without leading zeros, when Ok
};

// An operand text: blanks around decimal digits.
TOperand ReadOperand(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {TOperandState::Empty, {}};
    const std::size_t end = text.find_last_not_of(' ') + 1;
    const std::string_view digits = text.substr(begin, end - begin);
    if (!std::all_of(digits.begin(), digits.end(), IsDigit))
        return {TOperandState::NotWhole, {}};
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (Length(significant) > kMaxMethodDigits)
        return {TOperandState::TooLong, {}};
    return {TOperandState::Ok, std::string(significant)};
}

// The reason an operand gives no working, or none.
std::vector<TText> OperandReason(const TOperand &operand, std::string_view text, bool first)
{
    switch (operand.state) {
    case TOperandState::Ok: break;
    case TOperandState::Empty: return {Say(first ? kEmptyFirst : kEmptySecond)};
    case TOperandState::NotWhole: return {Say(first ? kNotWholeFirst : kNotWholeSecond, {Quote(text)})};
    case TOperandState::TooLong:
        return {Say(first ? kTooLongFirst : kTooLongSecond, {Str(kMaxMethodDigits)})};
    }
    return {};
}

// The written method a school works a problem by.
TMethod MethodOf(TPracticeType type, const TSchool &school, std::string_view divisor)
{
    switch (type) {
    case ptAddition: return TMethod::Adding;
    case ptSubtraction:
        switch (school.subtraction) {
        case TSubtractionMethod::Decomposition:
            return school.borrowMark == TBorrowMark::Dot ? TMethod::Dots : TMethod::Decomposition;
        case TSubtractionMethod::EqualAdditions: return TMethod::EqualAdditions;
        case TSubtractionMethod::EqualAdditionsCountUp: return TMethod::CountUp;
        }
        break;
    case ptMultiplication:
        return school.multiplication == TMultiplicationLayout::OneLine ? TMethod::OneLine : TMethod::Stacked;
    case ptDivision:
        if (school.division == TDivisionMethod::DutchHapjes)
            return TMethod::Bites;
        if (school.shortDivision == TShortDivision::Always
            || (school.shortDivision == TShortDivision::OneDigitDivisor && divisor.size() == 1))
            return TMethod::ShortDivision;
        return TMethod::LongDivision;
    }
    return TMethod::Adding;
}

// The step that writes the result's digit at `column` (or, past the result, that works the
// column), else the last step.
std::size_t StepOfColumn(const TWorking &w, int column)
{
    for (const TMark &mark : w.marks)
        if (mark.role == TMarkRole::Result && mark.column == column)
            return mark.written;
    for (std::size_t s = w.steps.size(); s-- > 0;)
        if (w.steps[s].column == column)
            return s;
    return w.steps.size() - 1;
}

// The first ask of `decision` about `column` the working met, or nullptr.
const TAsk *AskAt(const TWorking &w, TDecision decision, int column)
{
    for (const TAsk &ask : w.asks)
        if (ask.decision == decision && ask.column == column)
            return &ask;
    return nullptr;
}

// Does a digit of the top number lend in `column`: a lowered value below 10 over it, or a dot?
bool Lends(const TWorking &w, int column)
{
    return std::any_of(w.marks.begin(), w.marks.end(), [column](const TMark &m) {
        return m.column == column && (m.role == TMarkRole::Dot || (m.role == TMarkRole::Lowered && m.text.size() == 1));
    });
}

// A hint after a wrong digit `given` where the result has `right`, at `column`: what the working
// did in that column that the learner's digit may have missed.
void AddColumnHint(const TWorking &w, int column, int given, int right, std::vector<TText> &words)
{
    if (w.type == ptSubtraction) {
        if (column >= Length(w.top))
            return;
        const bool topSmaller = AskAt(w, TDecision::TopSmaller, column) != nullptr;
        if (w.subtraction != TSubtractionMethod::Decomposition) {
            if (topSmaller)
                words.push_back(Say(kHintTen));
            else if (AskAt(w, TDecision::CarryOn, column) && given == (right + 1) % 10)
                words.push_back(Say(kHintCarryOn));
        } else if (topSmaller) {
            words.push_back(Say(kHintBorrow));
        } else if (Lends(w, column) && given == (right + 1) % 10) {
            words.push_back(Say(kHintLent));
        }
        return;
    }
    const TAsk *carry = AskAt(w, TDecision::CarryIn, column);
    if (!carry && w.type == ptMultiplication && Length(w.bottom) == 1)
        carry = AskAt(w, TDecision::RowCarryIn, column);
    if (carry && given == ((right - carry->value) % 10 + 10) % 10)
        words.push_back(Say(kHintCarry));
}

// "-" or "", built rather than assigned from a literal (GCC 12 misreads short literal
// assignments to a string as overlapping copies under optimisation).
std::string MinusSign(bool negative) { return negative ? std::string(1, '-') : std::string(); }

TWrongDigit FirstWrongColumn(const TWorking &w, const TTyped &answer)
{
    const bool negative = !w.result.empty() && w.result[0] == '-';
    const std::string_view result = negative ? std::string_view(w.result).substr(1) : std::string_view(w.result);
    const int length = std::max(Length(result), Length(answer.digits));
    TWrongDigit wrong;
    for (int c = 0; c < length; ++c) {
        const int given = DigitAt(answer.digits, c);
        const int right = DigitAt(result, c);
        if (given == right)
            continue;
        wrong.at = TWrongAt::Digit;
        wrong.position = c;
        wrong.given = given < 0 ? "" : Str(given);
        wrong.right = right < 0 ? "" : Str(right);
        wrong.step = StepOfColumn(w, c);
        wrong.heading = PlaceHeading(c);
        if (given < 0) {
            wrong.words.push_back(Say(kYourMissing, {wrong.right}));
        } else if (right < 0) {
            wrong.words.push_back(Say(kYourExtra, {wrong.given}));
        } else {
            wrong.words.push_back(Say(kYourDigit, {wrong.given, wrong.right}));
            if (Length(w.top) > 1 || Length(w.bottom) > 1)
                AddColumnHint(w, c, given, right, wrong.words);
        }
        return wrong;
    }
    if (answer.negative != negative) {
        wrong.at = TWrongAt::Sign;
        wrong.given = MinusSign(answer.negative);
        wrong.right = MinusSign(negative);
        wrong.step = w.steps.size() - 1;
        wrong.words.push_back(Say(negative ? kSignMissing : kSignExtra));
    }
    return wrong;
}

TWrongDigit FirstWrongQuotient(const TWorking &w, const TTyped &answer, std::string_view remainderText)
{
    TWrongDigit wrong;
    std::vector<const TMark *> digits;
    for (const TMark &mark : w.marks)
        if (mark.role == TMarkRole::Quotient)
            digits.push_back(&mark);
    std::sort(digits.begin(), digits.end(), [](const TMark *x, const TMark *y) { return x->column > y->column; });
    const std::string &quotient = w.result;
    const std::uint64_t divisor = Value(w.bottom);
    const bool bites = w.method == TMethod::Bites;
    const std::size_t length = std::max(quotient.size(), answer.digits.size());
    for (std::size_t p = 0; p < length; ++p) {
        const char given = p < answer.digits.size() ? answer.digits[p] : '\0';
        const char right = p < quotient.size() ? quotient[p] : '\0';
        if (given == right)
            continue;
        wrong.at = TWrongAt::Digit;
        wrong.position = static_cast<int>(p);
        wrong.given = given ? std::string(1, given) : "";
        wrong.right = right ? std::string(1, right) : "";
        wrong.step = p < digits.size() ? digits[p]->written : w.steps.size() - 1;
        if (!given) {
            wrong.words.push_back(Say(kQuotientMissing, {wrong.right}));
            if (right == '0')
                wrong.words.push_back(Say(kHintZero));
        } else if (!right) {
            wrong.words.push_back(Say(kQuotientExtra, {wrong.given}));
        } else {
            wrong.words.push_back(Say(kQuotientDigit, {wrong.given, wrong.right}));
            if (bites || p >= w.parts.size())
                return wrong; // the bites' counts are not the quotient's digits one by one
            const std::uint64_t part = Value(w.parts[p]);
            const auto g = static_cast<std::uint64_t>(given - '0');
            const std::vector<std::string> args = {wrong.given, w.bottom, Str(g * divisor), Str(part)};
            if (right == '0')
                wrong.words.push_back(Say(kHintZero));
            else if (g * divisor > part)
                wrong.words.push_back(Say(kHintTooMany, args));
            else
                wrong.words.push_back(Say(right - given == 1 ? kHintTooFewOnce : kHintTooFewMore,
                                          {Str(part) + " - " + Str(g * divisor), Str(part - g * divisor), w.bottom,
                                           wrong.right}));
        }
        return wrong;
    }
    if (answer.negative) {
        wrong.at = TWrongAt::Sign;
        wrong.given = MinusSign(true);
        wrong.step = w.steps.size() - 1;
        wrong.words.push_back(Say(kSignExtra));
        return wrong;
    }
    // The remainder, read as the sheet judges it: a remainder of 0 must be typed as "0"; any
    // other is read by value, and what does not read is 0. An empty one is not judged.
    if (remainderText.empty())
        return wrong;
    bool right;
    std::string given;
    if (w.remainder == "0") {
        right = remainderText == "0";
        given = Quote(remainderText);
    } else {
        const TTyped r = ReadTyped(ptDivision, remainderText);
        given = r.readable ? (r.negative ? "-" : "") + r.digits : "0";
        right = given == w.remainder;
        if (!r.readable)
            given = Quote(remainderText);
    }
    if (!right) {
        wrong.at = TWrongAt::Remainder;
        wrong.given = given;
        wrong.right = w.remainder;
        wrong.step = w.steps.size() - 1;
        wrong.words.push_back(Say(kRemainderWrong, {given, w.remainder}));
        const TTyped r = ReadTyped(ptDivision, remainderText);
        if (r.readable && !r.negative && !Less(r.digits, w.bottom))
            wrong.words.push_back(Say(kHintRemainderSmall, {w.bottom}));
    }
    return wrong;
}


} // namespace

TWorking WorkAsLearner(TPracticeType type, std::string_view first, std::string_view second, const TSchool &school,
                       TLearner &learner, bool layout)
{
    TWorking w;
    w.type = type < ptDivision ? type : ptDivision;
    const TOperand a = ReadOperand(first);
    const TOperand b = ReadOperand(second);
    w.reason = OperandReason(a, first, true);
    if (w.reason.empty())
        w.reason = OperandReason(b, second, false);
    if (w.reason.empty() && w.type == ptDivision && b.digits == "0")
        w.reason = {Say(kDivisorZero)};
    if (!w.reason.empty())
        return w;
    w.swapped = w.type == ptSubtraction && Less(a.digits, b.digits);
    w.subtraction = school.subtraction;
    w.school = school;
    w.top = w.swapped ? b.digits : a.digits;
    w.bottom = w.swapped ? a.digits : b.digits;
    w.method = MethodOf(w.type, school, w.bottom);
    return WorkAgain(w, learner, layout);
}

TWorking WorkAgain(const TWorking &problem, TLearner &learner, bool layout)
{
    TWorking w;
    w.type = problem.type;
    if (!problem.Worked()) {
        w.reason = problem.reason;
        return w;
    }
    w.swapped = problem.swapped;
    w.subtraction = problem.subtraction;
    w.school = problem.school;
    w.top = problem.top;
    w.bottom = problem.bottom;
    w.method = problem.method;
    TPaper paper(w);
    switch (w.type) {
    case ptAddition: WorkAddition(w, paper, w.school, learner); break;
    case ptSubtraction: WorkSubtraction(w, paper, w.school, learner); break;
    case ptMultiplication: WorkMultiplication(w, paper, w.school, learner); break;
    case ptDivision: WorkDivision(w, paper, w.school, learner); break;
    }
    paper.Finish();
    w.asks = learner.Asks();
    if (layout)
        SetOut(w, w.school);
    return w;
}

TWorking WorkWritten(TPracticeType type, std::string_view first, std::string_view second)
{
    return WorkWritten(type, first, second, Schools().front());
}

TWorking WorkWritten(TPracticeType type, std::string_view first, std::string_view second, const TSchool &school)
{
    TLearner right;
    return WorkAsLearner(type, first, second, school, right);
}

TWrongDigit FindWrongDigit(const TWorking &working, std::string_view answer, std::string_view remainder)
{
    if (!working.Worked())
        return {};
    const TTyped read = ReadTyped(working.type, answer);
    if (!read.readable) {
        TWrongDigit wrong;
        wrong.at = TWrongAt::Unreadable;
        wrong.given = Quote(answer);
        wrong.step = working.steps.size() - 1;
        wrong.words.push_back(Say(kUnreadable, {wrong.given}));
        return wrong;
    }
    if (working.type == ptDivision)
        return FirstWrongQuotient(working, read, remainder);
    return FirstWrongColumn(working, read);
}

TText PlaceHeading(int place)
{
    if (place >= 0 && static_cast<std::size_t>(place) < kPlaceHeadings.size())
        return Say(kPlaceHeadings[static_cast<std::size_t>(place)]);
    return Say(kPlaceNumbered, {Str(static_cast<std::uint64_t>(place) + 1)});
}

std::string English(const TText &heading, const std::vector<TText> &words)
{
    const std::string sentences = English(words);
    if (!Headed(heading))
        return sentences;
    return sentences.empty() ? English(heading) : English(heading) + ' ' + sentences;
}

std::string English(const std::vector<TText> &words)
{
    std::string out;
    for (const TText &text : words) {
        if (!out.empty())
            out += ' ';
        out += English(text);
    }
    return out;
}

} // namespace practice
