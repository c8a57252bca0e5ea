/*
 * Builds the table of schools at compile time from sparse rows. Each row names its parent and sets
 * only the fields that differ, and Resolve lays every set field over its parent's resolved row,
 * down to TSchool's defaults. kSchools keeps kRows' order and indices, which FindSchool uses to
 * reach a language's main country, a field only the rows carry. Lookups ignore ASCII case, read
 * "-" as "_", and fall back from an exact code to a language's main row or a region alone.
 */
#include "practice/school.h"

#include <array>
#include <cstddef>
#include <optional>

namespace practice {

namespace {

// One row as written: its code, the row it inherits from (empty for a language's main row,
// which inherits from the defaults of TSchool), and only the fields it sets. Why each row writes
// as it does is in the translators' guide.
struct TRow {
    std::string_view code;
    std::string_view parent;
    std::string_view country = {}; // a language row: its main country, whose code names it too
    std::optional<TSubtractionMethod> subtraction = {};
    std::optional<TBorrowMark> borrowMark = {};
    std::optional<TCarryPlace> carries = {};
    std::optional<TMultiplicationLayout> multiplication = {};
    std::optional<TMultiplicationCarries> multiplicationCarries = {};
    std::optional<bool> placeholderZero = {};
    std::optional<bool> plusSign = {};
    std::optional<std::string_view> timesSign = {};
    std::optional<TDivisionMethod> division = {};
    std::optional<TShortDivision> shortDivision = {};
    std::optional<std::string_view> remainderMark = {};
};

using S = TSubtractionMethod;
using D = TDivisionMethod;

// Row order matters: a parent must precede its children (checked below), and the first match wins
// in MainRow's second pass and in the region-alone lookup.
constexpr std::array kRows = {
    TRow{.code = "en_US", .parent = {}, .placeholderZero = true},
    TRow{.code = "en_GB", .parent = "en_US", .carries = TCarryPlace::AboveRule,
         .shortDivision = TShortDivision::OneDigitDivisor, .remainderMark = "r"},
    TRow{.code = "de", .parent = {}, .country = "DE", .carries = TCarryPlace::AboveRule,
         .multiplication = TMultiplicationLayout::OneLine, .multiplicationCarries = TMultiplicationCarries::InMind,
         .timesSign = "·", .division = D::GermanLine,
         .remainderMark = "Rest"},
    TRow{.code = "de_AT", .parent = "de", .subtraction = S::EqualAdditionsCountUp,
         .shortDivision = TShortDivision::Always, .remainderMark = "R"},
    TRow{.code = "de_CH", .parent = "de", .remainderMark = "R"},
    TRow{.code = "fr", .parent = {}, .country = "FR", .subtraction = S::EqualAdditions, .placeholderZero = true,
         .timesSign = "×", .division = D::Potence, .remainderMark = ""},
    TRow{.code = "fr_BE", .parent = "fr", .subtraction = S::Decomposition},
    TRow{.code = "es", .parent = {}, .country = "ES", .subtraction = S::EqualAdditionsCountUp, .timesSign = "×",
         .division = D::Potence, .remainderMark = ""},
    TRow{.code = "es_MX", .parent = "es", .subtraction = S::Decomposition, .division = D::EnglishBracket},
    TRow{.code = "it", .parent = {}, .country = "IT", .placeholderZero = true, .timesSign = "×", .division = D::Potence,
         .remainderMark = ""},
    TRow{.code = "nl", .parent = {}, .country = "NL", .placeholderZero = true, .timesSign = "×", .division = D::DutchHapjes,
         .remainderMark = "rest"},
    TRow{.code = "nl_BE", .parent = "nl", .division = D::Potence, .remainderMark = ""},
    TRow{.code = "pl", .parent = {}, .country = "PL", .timesSign = "×", .division = D::Polish, .remainderMark = "r"},
    TRow{.code = "pt_BR", .parent = {}, .plusSign = true, .timesSign = "×", .division = D::Potence,
         .remainderMark = ""},
    TRow{.code = "pt_PT", .parent = "pt_BR", .subtraction = S::EqualAdditionsCountUp, .plusSign = false},
    TRow{.code = "ru", .parent = {}, .country = "RU", .borrowMark = TBorrowMark::Dot,
         .multiplicationCarries = TMultiplicationCarries::InMind, .plusSign = true, .timesSign = "×",
         .division = D::Potence, .remainderMark = ""},
};

constexpr std::size_t IndexOf(std::string_view code)
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].code == code)
            return i;
    // kRows.size() when no row has the code; being past every index, it makes ParentsComeFirst
    // reject a parent that names no row.
    return kRows.size();
}

// An unset optional leaves the inherited value, and a set one replaces it even when false or
// empty: pt_PT's plusSign = false undoes pt_BR's true, and fr's empty remainderMark replaces the
// default "R".
template <typename T>
constexpr void Take(T &field, const std::optional<T> &value)
{
    if (value)
        field = *value;
}

// A row with every field looked up along its chain of parents.
constexpr TSchool Resolve(std::size_t index)
{
    TSchool school;
    const TRow &row = kRows[index];
    // de_AT first becomes the resolved de row (carries AboveRule, GermanLine, "Rest", ...), then
    // overlays its own subtraction, shortDivision and remainderMark "R".
    if (!row.parent.empty())
        school = Resolve(IndexOf(row.parent));
    school.code = row.code;
    Take(school.subtraction, row.subtraction);
    Take(school.borrowMark, row.borrowMark);
    Take(school.carries, row.carries);
    Take(school.multiplication, row.multiplication);
    Take(school.multiplicationCarries, row.multiplicationCarries);
    Take(school.placeholderZero, row.placeholderZero);
    Take(school.plusSign, row.plusSign);
    Take(school.timesSign, row.timesSign);
    Take(school.division, row.division);
    Take(school.shortDivision, row.shortDivision);
    Take(school.remainderMark, row.remainderMark);
    return school;
}

constexpr std::array<TSchool, kRows.size()> ResolveAll()
{
    std::array<TSchool, kRows.size()> schools{};
    for (std::size_t i = 0; i < kRows.size(); ++i)
        schools[i] = Resolve(i);
    return schools;
}

// kSchools[i] is kRows[i] resolved, so an index found in kRows also indexes kSchools.
constexpr std::array<TSchool, kRows.size()> kSchools = ResolveAll();

// Every parent is a row before its child, so a chain always ends.
constexpr bool ParentsComeFirst()
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (!kRows[i].parent.empty() && IndexOf(kRows[i].parent) >= i)
            return false;
    return true;
}
static_assert(ParentsComeFirst());
// SchoolFor's last fallback and Schools' promise that the English (United States) row comes first
// both rest on this.
static_assert(kRows[0].code == "en_US");

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Are a code as typed and a row's code the same, "-" matching "_", in any case?
bool SameCode(std::string_view typed, std::string_view code)
{
    if (typed.size() != code.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // Only the typed text has "-" mapped, so "DE-at" matches "de_AT"; lowering is ASCII-only,
        // and other bytes compare as they are.
        const char a = typed[i] == '-' ? '_' : Lower(typed[i]);
        if (a != Lower(code[i]))
            return false;
    }
    return true;
}

// With no "_", find gives npos and substr takes the whole code: "de" gives "de", and "de_AT" also
// gives "de".
std::string_view LanguageOf(std::string_view code) { return code.substr(0, code.find('_')); }
std::string_view RegionOf(std::string_view code)
{
    const std::size_t bar = code.find('_');
    // A language row has no region: "de" gives the empty view, which SameCode matches only against
    // an empty text.
    return bar == std::string_view::npos ? std::string_view() : code.substr(bar + 1);
}

// The main row of a language: the row named by the language alone, else its first region.
const TSchool *MainRow(std::string_view language)
{
    for (const TSchool &school : kSchools)
        if (SameCode(language, school.code))
            return &school;
    // "pt" has no row of its own, so it falls to the first pt row, pt_BR; "en" likewise gives
    // en_US.
    for (const TSchool &school : kSchools)
        if (SameCode(language, LanguageOf(school.code)))
            return &school;
    return nullptr;
}

} // namespace

std::span<const TSchool> Schools() { return kSchools; }

const TSchool *FindSchool(std::string_view code)
{
    if (code.empty())
        return nullptr;
    for (const TSchool &school : kSchools)
        if (SameCode(code, school.code))
            return &school;
    const std::size_t bar = code.find_first_of("_-");
    if (bar == std::string_view::npos) {
        if (const TSchool *main = MainRow(code))
            return main;
        // A region alone takes the first row with that region once no language matched: "BE" gives
        // fr_BE, which precedes nl_BE.
        for (const TSchool &school : kSchools)
            if (SameCode(code, RegionOf(school.code)))
                return &school;
        return nullptr;
    }
    // "de_DE": the row of the language whose main country is meant.
    for (const TRow &row : kRows)
        if (!row.country.empty() && SameCode(code.substr(0, bar), row.code) && SameCode(code.substr(bar + 1), row.country))
            return &kSchools[IndexOf(row.code)];
    // Reached for a pair that no row names and that is not a language's main country, such as
    // "en_AU" or "fr_CA".
    return nullptr;
}

const TSchool &SchoolFor(std::string_view language, std::string_view territory)
{
    // "de","AT" finds de_AT here; "de","DE" has no row and falls to the language's main row, de.
    if (!language.empty() && !territory.empty())
        for (const TSchool &school : kSchools)
            if (SameCode(language, LanguageOf(school.code)) && SameCode(territory, RegionOf(school.code)))
                return school;
    if (const TSchool *main = language.empty() ? nullptr : MainRow(language))
        return *main;
    // An empty language, or one with no rows such as "xx", ends at the first row, en_US.
    return kSchools[0];
}

TSchool WithDivision(TSchool school, TDivisionMethod method)
{
    // The parameter is a copy, so the table's row is unchanged.
    school.division = method;
    return school;
}

} // namespace practice
