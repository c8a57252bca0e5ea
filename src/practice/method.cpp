#include "practice/method.h"

namespace practice {

TWorking WorkWritten(TPracticeType type, std::string_view, std::string_view)
{
    TWorking working;
    working.type = type;
    return working;
}

TWrongDigit FindWrongDigit(const TWorking &, std::string_view, std::string_view)
{
    return {};
}

TText PlaceHeading(int place)
{
    //: Show how: the heading of a step about one column counted from the ones (%1 = 1 for the ones).
    return {PRACTICE_TEXT("ShowHow", "Place %1:"), {std::to_string(place + 1)}};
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
