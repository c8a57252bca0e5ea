#pragma once
// How the "Show how" window sets out a long division: as the school of the window's language
// does, or in one of the layouts the window draws, whatever the school (the command line's
// choice).

enum class TDivisionLayout {
    FromLanguage, // the school's own
    English,      // the divisor left of a bracket, the quotient above the dividend
    German,       // "dividend : divisor = quotient" on one line, the working below the dividend
    Potence,      // the divisor right of the dividend behind a stroke, the quotient under it
    Polish,       // the quotient above a rule over "dividend : divisor"
    Staartdeling, // "divisor / dividend \ quotient" on one line
    Hapjes,       // bites of round multiples of the divisor, their counts beside them
};
