/*
 * Converts between Windows-1252 bytes and QString one unit at a time. Decode sends bytes 0x80 to
 * 0x9F through the 32-entry table and keeps the number of every other byte. Encode inverts this,
 * passing the same ranges straight through and searching the table for the rest.
 */
#include "widgets/win1252.h"

#include <array>
#include <cstddef>

namespace {

// Characters of the bytes 0x80-0x9F; the undefined bytes stand for themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr unsigned char kFirstHigh = 0x80;
constexpr unsigned char kPastHigh = 0xA0;
constexpr char kUnmappable = '?';

char16_t Decode(unsigned char byte)
{
    // For example, byte 0x85 reads entry 0x85 - 0x80 = 5.
    if (byte >= kFirstHigh && byte < kPastHigh)
        return kHighControls[static_cast<std::size_t>(byte - kFirstHigh)];
    return byte;
}

char Encode(char16_t unit)
{
    // A unit in 0x80 to 0x9F or above 0xFF turns back into a byte only when the table holds it, at
    // its index plus 0x80; any other such unit falls through to "?".
    if (unit < kFirstHigh || (unit >= kPastHigh && unit <= 0xFF))
        return static_cast<char>(static_cast<unsigned char>(unit));
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit)
            return static_cast<char>(static_cast<unsigned char>(kFirstHigh + i));
    }
    return kUnmappable;
}

} // namespace

QString FromWin1252(const std::string &bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(Decode(static_cast<unsigned char>(byte))));
    return text;
}

std::string ToWin1252(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // the pair is one character, and one "?"
        // A lone surrogate, or the high half of a skipped pair, never reaches Encode.
        bytes.push_back(unit.isSurrogate() ? kUnmappable : Encode(unit.unicode()));
    }
    return bytes;
}
