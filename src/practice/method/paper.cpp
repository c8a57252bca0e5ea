/*
 * Implements the paper builder over a shared TWorking: each mark records the count of steps pushed
 * so far as its step, so it belongs to the step pushed next. Finish then shifts rows and measures
 * the paper.
 */
#include "practice/method/paper.h"

#include <algorithm>

#include "practice/method/digits.h"

namespace practice {

std::size_t TPaper::Mark(TMarkRole role, int row, int column, std::string text, int width)
{
    // The index returned is what CrossOut takes later.
    w_.marks.push_back({role, row, column, width, std::move(text), w_.steps.size(), TMark::kNever, 0, 0, 1});
    return w_.marks.size() - 1;
}

void TPaper::MarkIn(std::size_t step, TMarkRole role, int row, int column, std::string text)
{
    w_.marks.push_back({role, row, column, 1, std::move(text), step, TMark::kNever, 0, 0, 1});
}

void TPaper::Number(TMarkRole role, int row, int ones, std::string_view number)
{
    for (int place = 0; place < digits::Length(number); ++place)
        Mark(role, row, ones + place, std::string(1, static_cast<char>('0' + digits::DigitAt(number, place))));
}

void TPaper::Finish()
{
    // Starting at 0 means rows shift only when a mark sits above row 0: lowered values at row -2
    // move every row down by 2.
    int top = 0;
    for (const TMark &mark : w_.marks)
        top = std::min(top, mark.row);
    for (TMark &mark : w_.marks) {
        mark.row -= top;
        w_.rows = std::max(w_.rows, mark.row + 1);
        // In division, divisor, count and quotient marks do not widen `columns`.
        if (w_.type != ptDivision ||
            (mark.role != TMarkRole::Second && mark.role != TMarkRole::Count && mark.role != TMarkRole::Quotient))
            w_.columns = std::max(w_.columns, mark.column + mark.width);
    }
}

std::string Terms(const std::vector<int> &terms)
{
    std::string out;
    for (const int t : terms) {
        if (!out.empty())
            out += " + ";
        out += digits::Str(t);
    }
    return out;
}

} // namespace practice
