/*
 * Decimal digit-string arithmetic for the written method, plus the one reader of a typed answer.
 * Sum, Difference and Product work place by place through DigitAt, so their operands are not
 * limited to a machine integer's size. Each builds its digits from the ones up and then strips
 * leading zeros, so a zero result comes back as "0".
 */
#include "practice/method/digits.h"

#include <algorithm>
#include <vector>

#include "practice/numbers.h"

namespace practice::digits {

std::string Str(std::uint64_t value) { return std::to_string(value); }
std::string Str(int value) { return std::to_string(value); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitAt(std::string_view number, int place)
{
    const int size = static_cast<int>(number.size());
    // Places count from the right: in "907", place 0 is 7, place 2 is 9, and place 3 gives -1.
    return place >= 0 && place < size ? number[static_cast<std::size_t>(size - 1 - place)] - '0' : -1;
}

int Length(std::string_view number) { return static_cast<int>(number.size()); }

std::string_view WithoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

// Length decides first, so "99" < "100". This holds only without leading zeros.
bool Less(std::string_view a, std::string_view b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

std::uint64_t Value(std::string_view digits)
{
    std::uint64_t value = 0;
    for (const char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

std::string Sum(std::string_view a, std::string_view b)
{
    std::string out;
    int carry = 0;
    // The loop runs on while a carry is left, so 95 + 7 gains a digit: 102.
    for (int c = 0; c < std::max(Length(a), Length(b)) || carry; ++c) {
        const int s = std::max(DigitAt(a, c), 0) + std::max(DigitAt(b, c), 0) + carry;
        out.insert(out.begin(), static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    return std::string(WithoutLeadingZeros(out));
}

std::string Difference(std::string_view a, std::string_view b)
{
    std::string out;
    int borrow = 0;
    for (int c = 0; c < Length(a); ++c) {
        // This needs a >= b: b's missing places count as 0, and each negative place borrows 10
        // from the next, as in 302 - 47 = 255.
        int d = DigitAt(a, c) - std::max(DigitAt(b, c), 0) - borrow;
        borrow = d < 0;
        out.insert(out.begin(), static_cast<char>('0' + d + 10 * borrow));
    }
    return std::string(WithoutLeadingZeros(out));
}

std::string Product(std::string_view a, std::string_view b)
{
    // Column products pile up unreduced, and one pass then carries them. The extra place takes the
    // last carry.
    std::vector<int> places(a.size() + b.size() + 1, 0);
    for (int i = 0; i < Length(a); ++i)
        for (int j = 0; j < Length(b); ++j)
            places[static_cast<std::size_t>(i + j)] += DigitAt(a, i) * DigitAt(b, j);
    std::string out;
    int carry = 0;
    for (const int p : places) {
        const int s = p + carry;
        out.insert(out.begin(), static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    return std::string(WithoutLeadingZeros(out));
}

std::string Quote(std::string_view text)
{
    constexpr std::size_t kQuoteLength = 24;
    if (text.size() <= kQuoteLength)
        return std::string(text);
    return std::string(text.substr(0, kQuoteLength)) + "...";
}

TTyped ReadTyped(TPracticeType type, std::string_view text)
{
    // Leading blanks are skipped. An all-blank or empty text leaves rest empty, because npos is
    // clamped to the size.
    std::string_view rest = text.substr(std::min(text.size(), text.find_first_not_of(' ')));
    TTyped typed;
    typed.negative = !rest.empty() && rest[0] == '-';
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+'))
        rest.remove_prefix(1);
    // A sign followed only by digits is read here at any length. Anything else goes whole, blanks
    // included, to the sheet's integer conversion: 64-bit in multiplication, and unreadable when
    // that conversion throws.
    if (!rest.empty() && std::all_of(rest.begin(), rest.end(), IsDigit)) {
        typed.readable = true;
        typed.digits = std::string(WithoutLeadingZeros(rest));
    } else {
        try {
            const std::int64_t value =
                type == ptMultiplication ? TextToInt64(std::string(text)) : TextToInteger(std::string(text));
            typed.readable = true;
            typed.negative = value < 0;
            typed.digits = WholeNumberText(value < 0 ? -value : value);
        } catch (const EConvertError &) {
            return {};
        }
    }
    // "-0" and "-000" read as 0 without a minus sign.
    if (typed.digits == "0")
        typed.negative = false;
    return typed;
}

} // namespace practice::digits
