#pragma once
// Explaining a judged block on the school's paper: the working, where the learner's answer goes
// wrong, the mistake that explains it, what is said at each step about the learner's answer, and
// the step to open on. One answer gets one explanation: where a mistake explains it, the window
// opens where that mistake shows and says it there, and the first wrong digit is said without a
// hint of its own (which might tell another story); nothing is said twice in one step.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "practice/method.h"
#include "practice/mistakes.h"
#include "practice/school.h"
#include "practice/sheet.h"
#include "practice/text.h"

namespace practice {

// A judged block as it stands on the sheet.
struct TJudgedBlock {
    TPracticeType type = ptAddition;
    std::string first, second, answer, remainder;
    bool right = false;
};

// What the learner's answer shows at one step, said after the step's own words.
struct TToldAt {
    TText heading{};           // its own heading, where it has one other than the step's
    std::vector<TText> words;  // empty: nothing is said about the answer here
    bool mistake = false;      // the words are the mistake's
};

struct TExplanation {
    TWorking working;
    TWrongDigit wrong;          // where the answer first goes wrong (Nothing for a right one)
    TMistake mistake;           // the mistake that explains it, or none (an empty id)
    int sameElsewhere = 0;      // the sheet's other judged blocks the same mistake explains
    std::vector<TToldAt> told;  // one a step of the working
    std::size_t opening = 0;    // the step to open on; steps.size() for the whole working
};

// Works `block` on `school`'s paper and explains the learner's answer; `others` are the sheet's
// other judged blocks. A slip of one fact is a mistake of its own, never "the same" as another.
TExplanation Explain(const TJudgedBlock &block, std::span<const TJudgedBlock> others, const TSchool &school);

} // namespace practice
