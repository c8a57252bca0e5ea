#pragma once
// The paper builder: every written method writes its working through it, digit by digit and
// mark by mark in the method's rows and columns, each mark belonging to the step pushed next.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "practice/method/working.h"
#include "practice/text.h"

namespace practice {

inline TText Say(TTextSource source, std::vector<std::string> args = {}) { return {source, std::move(args)}; }

class TPaper {
public:
    explicit TPaper(TWorking &working) : w_(working) {}

    std::size_t Mark(TMarkRole role, int row, int column, std::string text, int width = 1);
    // A mark that belongs to an earlier step.
    void MarkIn(std::size_t step, TMarkRole role, int row, int column, std::string text);
    // Writes the digits of `number` in `row` with its ones in column `ones`.
    void Number(TMarkRole role, int row, int ones, std::string_view number);
    void CrossOut(std::size_t mark) { w_.marks[mark].crossedOut = w_.steps.size(); }
    void Step(int column, std::vector<TText> words) { w_.steps.push_back({{}, std::move(words), column}); }
    void Step(int column, TText heading, std::vector<TText> words)
    {
        w_.steps.push_back({std::move(heading), std::move(words), column});
    }
    // Adds words to the last step.
    void Append(TText text) { w_.steps.back().words.push_back(std::move(text)); }
    // The marks and steps written so far.
    const std::vector<TMark> &Marks() const { return w_.marks; }
    const std::vector<TStep> &Steps() const { return w_.steps; }

    // Moves the rows so the top one is 0 and counts the rows and columns used.
    void Finish();

private:
    TWorking &w_;
};

// The terms of a sum written out: "4 + 8 + 1".
std::string Terms(const std::vector<int> &terms);

} // namespace practice
