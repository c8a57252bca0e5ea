/*
 * Works the block on the school's paper and, for a wrong answer that can be read, finds the first
 * wrong digit and any named mistake, then fills one TToldAt per step and picks the step to open
 * on. Right answers, unworked blocks and working without steps return with every told entry empty
 * and opening at the whole working. NotSaidIn and OwnHeading keep a step from repeating its own
 * sentences or heading.
 */
#include "practice/explain.h"

#include <algorithm>

namespace practice {

namespace {

// The sentences of `words` that the step does not already say.
std::vector<TText> NotSaidIn(const TStep &step, const std::vector<TText> &words)
{
    std::vector<TText> out;
    for (const TText &text : words) {
        const std::string english = English(text);
        // Sentences are compared by their English rendering, not by source or arguments.
        const bool said = std::any_of(step.words.begin(), step.words.end(),
                                      [&english](const TText &own) { return English(own) == english; });
        if (!said)
            out.push_back(text);
    }
    return out;
}

// A heading said again only where it is not the step's own.
TText OwnHeading(const TStep &step, const TText &heading)
{
    // An empty text means no heading of its own: none was given, or it reads the same as the
    // step's.
    if (!Headed(heading) || (Headed(step.heading) && English(step.heading) == English(heading)))
        return {};
    return heading;
}

} // namespace

TExplanation Explain(const TJudgedBlock &block, std::span<const TJudgedBlock> others, const TSchool &school)
{
    TExplanation out;
    out.working = WorkWritten(block.type, block.first, block.second, school);
    const TWorking &w = out.working;
    out.told.resize(w.steps.size());
    out.opening = w.steps.size();
    if (!w.Worked() || w.steps.empty() || block.right)
        return out;
    out.wrong = FindWrongDigit(w, block.answer, block.remainder);
    // An answer with nothing wrong, or one that cannot be read, leaves every step's told entry
    // empty.
    if (out.wrong.at == TWrongAt::Nothing || out.wrong.at == TWrongAt::Unreadable)
        return out;
    out.mistake = NameMistake(w, block.answer, block.remainder);
    const bool named = !out.mistake.id.empty();
    // A fact slip is never counted as the same mistake on another block; only wrong blocks of the
    // same type count.
    if (named && !out.mistake.factSlip)
        for (const TJudgedBlock &other : others)
            if (!other.right && other.type == block.type
                && NameMistake(WorkWritten(other.type, other.first, other.second, school), other.answer, other.remainder)
                           .id == out.mistake.id)
                ++out.sameElsewhere;
    const std::size_t last = w.steps.size() - 1;
    // The first wrong digit: with a mistake named, its first sentence only, no hint.
    if (out.wrong.step <= last && !out.wrong.words.empty()) {
        TToldAt &at = out.told[out.wrong.step];
        at.heading = OwnHeading(w.steps[out.wrong.step], out.wrong.heading);
        at.words = named ? std::vector<TText>{out.wrong.words.front()} : out.wrong.words;
        at.words = NotSaidIn(w.steps[out.wrong.step], at.words);
    }
    // This runs after the wrong-digit entry, so when both fall on one step, the mistake's heading
    // and words replace it.
    if (named && out.mistake.step <= last) {
        const TStep &step = w.steps[out.mistake.step];
        TToldAt &at = out.told[out.mistake.step];
        at.heading = OwnHeading(step, out.mistake.heading);
        at.words = NotSaidIn(step, out.mistake.words);
        at.mistake = true;
    }
    // The min caps a step index past the working at steps.size(), the whole working.
    out.opening = std::min(named ? out.mistake.step : out.wrong.step, w.steps.size());
    return out;
}

} // namespace practice
