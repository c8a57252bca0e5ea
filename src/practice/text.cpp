#include "practice/text.h"

#include <algorithm>

namespace practice {

std::string FillPlaces(std::string_view pattern, const std::vector<std::string> &args)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                out += args[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

namespace {

// The sources hold ASCII and printable Latin-1 characters (U+00A0 ... U+00FF), which keep their
// number in Windows-1252; any other character becomes "?".
std::string SourceToWin1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            continue;
        }
        // A two-byte sequence C2 xx or C3 xx is one Latin-1 character; anything longer is not.
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            const unsigned code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
            out += code >= 0xA0 ? static_cast<char>(code) : '?';
        } else {
            out += '?';
        }
        i += std::min(length, utf8.size() - i) - 1;
    }
    return out;
}

} // namespace

std::string English(const TText &text)
{
    return FillPlaces(SourceToWin1252(text.source.source), text.args);
}

} // namespace practice
