#pragma once
// How the "Show how" window sets out a long division: as English-speaking schools write it (the
// divisor left of a bracket, the quotient above the dividend) or as German-speaking schools do
// ("dividend : divisor = quotient" on one line, the working below the dividend).

enum class TDivisionLayout {
    FromLanguage, // German when the window's language is German, English otherwise
    English,
    German,
};
