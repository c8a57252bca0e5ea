#pragma once
// How a school writes the written methods: one row per country, each regional row listing only
// what differs from its language's row (de_AT from de, es_MX from es), as locale data does. The
// working of "Show how" takes its method, layout and marks from a row, so adding a country is
// adding a row here (and its texts in the catalogues), not code.

#include <span>
#include <string_view>

namespace practice {

// How a subtraction column whose top digit is too small gets its ten.
enum class TSubtractionMethod {
    Decomposition,         // the next column to the left lends 1 (crossed out or dotted)
    EqualAdditions,        // 10 is added to the top digit and 1 to the next bottom digit; said as
                           // taking away ("13 - 8 = 5")
    EqualAdditionsCountUp, // the same marks, said counting up ("from 8 up to 13 is 5")
};

// How a digit that lends in decomposition is marked.
enum class TBorrowMark {
    CrossOut, // crossed out, its new value written small above it
    Dot,      // a dot over it (and over each 0 that becomes 9); no new values written
};

// Where the small carries of addition (and the 1 carried on in equal additions) are written.
enum class TCarryPlace {
    AboveTop,  // above the top number, over the column they go into
    AboveRule, // small just above the rule, under the second number
};

// How a long multiplication is set out.
enum class TMultiplicationLayout {
    Stacked, // the second factor under the first, its rows from its ones digit, each one place
             // further left
    OneLine, // "347 · 208" on one line, the rows from the highest digit of the second factor,
             // each ending under its digit, one place further right
};

// Where a long multiplication's carries are written.
enum class TMultiplicationCarries {
    OwnRow,  // small, in a row of their own just above each row of the product
    AboveTop, // small above the top number, each row's above the last row's (which are crossed out)
    InMind,  // not written: kept in mind ("merke", "в уме")
};

// How a long division is set out (and, for the last, worked).
enum class TDivisionMethod {
    EnglishBracket,    // the divisor left of a bracket over the dividend, the quotient above it
    GermanLine,        // "dividend : divisor = quotient" on one line, the working below
    Potence,           // the divisor right of the dividend behind a stroke, a rule under it,
                       // the quotient under the divisor
    Polish,            // the quotient above a rule over "dividend : divisor"
    DutchStaartdeling, // "divisor / dividend \ quotient" on one line
    DutchHapjes,       // bites of round multiples of the divisor taken off, their counts in a
                       // column beside them, the counts' sum the quotient
};

// Where a school divides in the short form, writing only what is left over: in the bracket
// layout small before the next digit ("bus stop"), on one line under the dividend with the next
// digit beside it, found by counting up ("2 mal 4 ist 8, auf 9 fehlt 1").
enum class TShortDivision {
    Never,
    OneDigitDivisor, // a one-digit divisor short, a longer one long
    Always,
};

// A school's way of writing the four methods. A plain value: copy it, change a field.
struct TSchool {
    std::string_view code; // "en_US", "de", "de_AT": the language, and the country where the
                           // row is a region's
    TSubtractionMethod subtraction = TSubtractionMethod::Decomposition;
    TBorrowMark borrowMark = TBorrowMark::CrossOut;
    TCarryPlace carries = TCarryPlace::AboveTop;
    TMultiplicationLayout multiplication = TMultiplicationLayout::Stacked;
    TMultiplicationCarries multiplicationCarries = TMultiplicationCarries::AboveTop;
    bool placeholderZero = false; // a 0 written in each empty place of a shifted row
    bool plusSign = false;        // a "+" before the rows of a long multiplication that are added
    std::string_view timesSign = "x"; // the times sign on the paper (UTF-8)
    TDivisionMethod division = TDivisionMethod::EnglishBracket;
    TShortDivision shortDivision = TShortDivision::Never;
    std::string_view remainderMark = "R"; // written before the remainder after the quotient;
                                          // empty: the remainder is the working's last row
};

// Every row, in the order a list of them shows them: the language rows, each followed by its
// regions. Never empty; the first row is the English (United States) one.
std::span<const TSchool> Schools();

// The row of a country or language code: "de_AT", "de-AT", "de", or a region alone ("AT");
// letters in either case. A language gives its main country's row, a region alone the first
// row of that region. Nullptr when no row has the code.
const TSchool *FindSchool(std::string_view code);

// The row for a desktop's language and territory (ISO codes, "de" and "AT"): the region's own
// row, else the language's main row, else the English one.
const TSchool &SchoolFor(std::string_view language, std::string_view territory);

// The school with another division layout (the command line's choice).
TSchool WithDivision(TSchool school, TDivisionMethod method);

} // namespace practice
