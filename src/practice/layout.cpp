#include "practice/layout.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace practice {

namespace {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

// The squares a word of the layout covers: a letter or two in one, a longer word in two.
int WordWidth(std::string_view word)
{
    int letters = 0;
    for (const char c : word)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // UTF-8: count the characters
    return letters <= 2 ? 1 : (letters + 1) / 2;
}

void Place(TMark &mark, int x, int y)
{
    mark.x = x;
    mark.y = y;
}

// Adds a mark that only the layout has, on the paper from step `step` on.
void AddLayoutMark(TWorking &w, TMarkRole role, int x, int y, std::string text, int width = 1, int height = 1,
                   std::size_t step = 0)
{
    TMark mark{role, y, x, width, std::move(text), step, TMark::kNever, x, y, height};
    mark.x = x;
    mark.y = y;
    mark.height = height;
    w.marks.push_back(std::move(mark));
}

// Addition, subtraction, multiplication written one number under the other: column c at square
// right - c, rows as written.
void SetOutColumns(TWorking &w)
{
    const int right = w.columns - 1;
    for (TMark &mark : w.marks)
        Place(mark, right - (mark.column + mark.width - 1), mark.row);
}

// "347 · 208" on row 0, everything under it in the product's places with its ones under the
// second factor's ones digit.
void SetOutOneLine(TWorking &w)
{
    const int first = Length(w.top);
    const int ones = first + Length(w.bottom); // the square of the second factor's ones digit
    for (TMark &mark : w.marks) {
        if (mark.row == 0 && mark.role == TMarkRole::First)
            Place(mark, first - 1 - mark.column, 0);
        else if (mark.row == 0 && mark.role == TMarkRole::Sign)
            Place(mark, first, 0);
        else if (mark.row == 0 && mark.role == TMarkRole::Second)
            Place(mark, ones - mark.column, 0);
        else
            Place(mark, ones - (mark.column + mark.width - 1), mark.row);
    }
}

// The quotient digits from the first: Quotient marks carry their place as column.
std::vector<TMark *> QuotientDigits(TWorking &w)
{
    std::vector<TMark *> digits;
    for (TMark &mark : w.marks)
        if (mark.role == TMarkRole::Quotient)
            digits.push_back(&mark);
    std::sort(digits.begin(), digits.end(), [](const TMark *a, const TMark *b) { return a->column > b->column; });
    return digits;
}

// Writes the quotient from (x, y) on, its digits side by side, and the school's remainder mark
// and the remainder after it when there is one.
void WriteQuotient(TWorking &w, const TSchool &school, int x, int y, bool digitsPlaced = false)
{
    const std::vector<TMark *> digits = QuotientDigits(w);
    int end = x;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (!digitsPlaced)
            Place(*digits[i], x + static_cast<int>(i), y);
        end = std::max(end, digits[i]->x + 1);
    }
    if (school.remainderMark.empty() || w.remainder == "0" || w.remainder.empty())
        return;
    const std::size_t last = w.steps.empty() ? 0 : w.steps.size() - 1;
    const int markWidth = WordWidth(school.remainderMark);
    AddLayoutMark(w, TMarkRole::RemainderMark, end + 1, y, std::string(school.remainderMark), markWidth, 1, last);
    const int at = end + 1 + markWidth + 1;
    for (int i = 0; i < Length(w.remainder); ++i)
        AddLayoutMark(w, TMarkRole::Remainder, at + i, y, std::string(1, w.remainder[static_cast<std::size_t>(i)]), 1,
                      1, last);
}

// The dividend's working (and, in the bites, the counts) in its columns, its ones at square
// `ones`, its rows from `top`; the divisor's digits from square `divisor` in row `divisorRow`.
void SetOutDividend(TWorking &w, int ones, int top, int divisor, int divisorRow)
{
    const int length = Length(w.bottom);
    for (TMark &mark : w.marks) {
        if (mark.role == TMarkRole::Second)
            Place(mark, divisor + length - 1 - mark.column, divisorRow);
        else if (mark.role != TMarkRole::Quotient && mark.role != TMarkRole::Count)
            Place(mark, ones - (mark.column + mark.width - 1), mark.row + top);
    }
}

void SetOutDivision(TWorking &w, const TSchool &school)
{
    const int divisor = Length(w.bottom);
    const int wide = w.columns; // the dividend's working, a spare square for a sign included
    const int rows = std::max(w.rows, 1);
    switch (school.division) {
    case TDivisionMethod::EnglishBracket: {
        // 143      the quotient over the dividend's columns
        // 7)1001
        const int ones = divisor + wide;
        SetOutDividend(w, ones, 1, 0, 1);
        for (TMark *digit : QuotientDigits(w))
            Place(*digit, ones - digit->column, 0);
        AddLayoutMark(w, TMarkRole::Bracket, divisor, 1, "", wide + 1);
        WriteQuotient(w, school, 0, 0, true);
        break;
    }
    case TDivisionMethod::GermanLine: {
        // 1001 : 7 = 143
        const int ones = wide - 1;
        SetOutDividend(w, ones, 0, ones + 2, 0);
        AddLayoutMark(w, TMarkRole::Symbol, ones + 1, 0, ":");
        AddLayoutMark(w, TMarkRole::Symbol, ones + 2 + divisor, 0, "=");
        WriteQuotient(w, school, ones + 3 + divisor, 0);
        break;
    }
    case TDivisionMethod::Potence: {
        // 1001 | 7
        //      |---
        //      | 143
        const int ones = wide - 1;
        const int box = ones + 1;
        const int quotient = static_cast<int>(QuotientDigits(w).size());
        SetOutDividend(w, ones, 0, box, 0);
        AddLayoutMark(w, TMarkRole::Stroke, box, 0, "", 1, std::max(rows, 2));
        AddLayoutMark(w, TMarkRole::Line, box, 0, "", std::max(divisor, quotient));
        WriteQuotient(w, school, box, 1);
        break;
    }
    case TDivisionMethod::Polish: {
        //  143
        // -------
        // 1001 : 7
        const int ones = wide - 1;
        SetOutDividend(w, ones, 1, ones + 2, 1);
        for (TMark *digit : QuotientDigits(w))
            Place(*digit, ones - digit->column, 0);
        AddLayoutMark(w, TMarkRole::Symbol, ones + 1, 1, ":");
        AddLayoutMark(w, TMarkRole::Line, 0, 0, "", ones + 2 + divisor);
        WriteQuotient(w, school, 0, 0, true);
        break;
    }
    case TDivisionMethod::DutchStaartdeling: {
        // 7 / 1001 \ 143
        const int ones = divisor + wide;
        SetOutDividend(w, ones, 0, 0, 0);
        AddLayoutMark(w, TMarkRole::Symbol, divisor, 0, "/");
        AddLayoutMark(w, TMarkRole::Symbol, ones + 1, 0, "\\");
        WriteQuotient(w, school, ones + 2, 0);
        break;
    }
    case TDivisionMethod::DutchHapjes: {
        // 7 / 1001 \        the bites under the dividend, each count beside its bite
        //     700    100x
        const int ones = divisor + wide;
        SetOutDividend(w, ones, 0, 0, 0);
        AddLayoutMark(w, TMarkRole::Symbol, divisor, 0, "/");
        AddLayoutMark(w, TMarkRole::Symbol, ones + 1, 0, "\\");
        // The counts' column: its "x" in column 0, the digits from column 1; the quotient, their
        // sum, under them in the same places.
        int places = 1;
        for (const TMark &mark : w.marks)
            if (mark.role == TMarkRole::Count || mark.role == TMarkRole::Quotient)
                places = std::max(places, mark.column + mark.width);
        const int times = ones + 2 + places;
        int sumRow = 0;
        for (TMark &mark : w.marks)
            if (mark.role == TMarkRole::Count || mark.role == TMarkRole::Quotient) {
                Place(mark, times - (mark.column + mark.width - 1), mark.row);
                if (mark.role == TMarkRole::Quotient)
                    sumRow = mark.row;
            }
        // Two counts or more are added under a rule of their own.
        const auto bites = std::count_if(w.marks.begin(), w.marks.end(), [](const TMark &m) {
            return m.role == TMarkRole::Count && m.column == 0;
        });
        if (bites > 1)
            AddLayoutMark(w, TMarkRole::Line, times - places + 1, sumRow - 1, "", places - 1, 1, w.steps.size() - 1);
        WriteQuotient(w, school, times, sumRow, true);
        break;
    }
    }
}

} // namespace

void SetOut(TWorking &w, const TSchool &school)
{
    if (w.type == ptDivision)
        SetOutDivision(w, school);
    else if (w.type == ptMultiplication && school.multiplication == TMultiplicationLayout::OneLine)
        SetOutOneLine(w);
    else
        SetOutColumns(w);
    int left = 0;
    for (const TMark &mark : w.marks)
        left = std::min(left, mark.x);
    w.paperRows = 0;
    w.paperColumns = 0;
    for (TMark &mark : w.marks) {
        mark.x -= left;
        w.paperRows = std::max(w.paperRows, mark.y + mark.height);
        w.paperColumns = std::max(w.paperColumns, mark.x + mark.width);
    }
}

} // namespace practice
