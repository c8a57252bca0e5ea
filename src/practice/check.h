#pragma once
// Judging the learner's answers, block by block, and the running score.

#include <cstdint>
#include <string>

#include "practice/sheet.h"

namespace practice {

// The two counters of the run. No deal, type change or "AGAIN" resets them.
struct TScoreTally {
    std::int32_t Correct = 0;
    std::int32_t Attempts = 0; // judgements, not problems: a block judged twice counts twice
};

// Correct := Correct + 1.
void CountCorrect(TScoreTally &tally);

// "Score: 2 from 3 [ 66% ]": the percentage is Correct * 100 / Attempts, the fraction dropped.
// ScoreLine gives it as a text with its three numbers, ScoreText in English.
TText ScoreLine(const TScoreTally &tally);
std::string ScoreText(const TScoreTally &tally);

// Judges an addition, subtraction or multiplication block as the focus leaves its answer field.
// An answer that is not a whole number is passed over quietly, as is any block while the type is
// division; the answer is read by the 32-bit integer conversion, and in multiplication by the
// 64-bit one, so that every product a sheet deals can be judged. Otherwise counts an attempt, writes the worked problem,
// marks the block green or red, writes the score line and lets the window repaint.
// Throws what WorkedResult throws (an edited operand); Attempts has been raised by then, and
// the mark, the last-answer line and the score line stay as they were.
void CheckAnswer(TProblemBlock block, TScoreTally &tally);

// Judges a division block as the focus leaves its remainder field. Passed over quietly when the
// answer is not a whole number or the remainder field is empty. Right when the answer is the
// quotient and the remainder field holds the remainder (exactly "0" when there is none).
// Throws like CheckAnswer (a bad operand, a divisor of 0).
void CheckDivision(TProblemBlock block, TScoreTally &tally);

} // namespace practice
