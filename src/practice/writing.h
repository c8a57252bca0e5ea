#pragma once
// Writing the working on the paper: the learner works the school's written method square by
// square, and each square is judged as it is written. The squares are the marks of the right
// working that a learner writes (result digits, carries and lowered digits where the school
// writes them, the small 1s of equal additions, placeholder zeros, dots, partial products, the
// division's quotient digits, products, differences, digits brought down, small remainders and
// the remainder), in the order the school writes them. The problem itself and the layout's own
// marks stand on the paper from the start. When the learner's squares so far are what one of the
// catalogue's mistakes writes, that mistake is named on the square where it first shows.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "practice/method.h"
#include "practice/mistakes.h"
#include "practice/text.h"

namespace practice {

// One square the learner writes.
struct TSquare {
    TMarkRole role;
    int x = 0, y = 0;        // its square on the school's paper
    int column = 0;          // its column as the method counts them (division: the dividend's
                             // place; quotient digits: the place they stand above)
    int occurrence = 0;      // how many squares of the same role and column come before it
    std::size_t step = 0;    // the step of the working that writes it
    std::size_t mark = 0;    // its mark in the right working
    std::string right;       // what the right working writes there: one or two digits, or "."
    bool result = false;     // a digit of the result, the quotient or the remainder
};

enum class TVerdict {
    Empty,   // nothing written
    Partly,  // the first of two digits written, right so far
    Right,
    Wrong,
    Shown,   // written by the third hint
};

// What the paper says about the square just written.
struct TJudgement {
    TVerdict verdict = TVerdict::Empty;
    std::size_t square = 0;    // the square judged
    std::string_view mistake;  // the catalogue's id, where the squares so far are its working
    TText heading{};           // the words' heading, where they have one
    std::vector<TText> words;  // the mistake's words, or a nudge for the kind of square; empty
                               // for a right digit
};

// A hint about the framed square: level 1 what the square is for, 2 the step's sentence, 3 the
// digit written in (counted as shown).
struct THint {
    int level = 0;
    TText heading{};
    std::vector<TText> words;
};

// The working in progress. Fed one square at a time; never throws, and every call takes time
// linear in the working's marks, except the naming of a mistake after a wrong digit, which runs
// the catalogue's rows of the method once each.
class TWritingPaper {
public:
    // `right`: the right working, laid out on the school's paper (WorkWritten).
    explicit TWritingPaper(TWorking right);

    const TWorking &Working() const { return right_; }
    const std::vector<TSquare> &Squares() const { return squares_; }
    // What the learner has written in square `i`, and how it stands.
    const std::string &Written(std::size_t i) const { return entries_[i].text; }
    TVerdict Verdict(std::size_t i) const { return entries_[i].verdict; }
    // The framed square; Squares().size() when the working has none.
    std::size_t Current() const { return current_; }

    // Writes a digit (or a dot, '.') in the framed square. A right square moves the frame to the
    // next square in the school's order that is not right; a wrong one keeps it.
    TJudgement Type(char key);
    // Delete: clears the framed square. Backspace: frames the square before and clears it.
    void Clear();
    void Back();
    // Frames square `i` (a click), or the nearest square in direction (dx, dy) on the paper (an
    // arrow key); nothing when there is none.
    void MoveTo(std::size_t i);
    void Move(int dx, int dy);

    // The next hint about the framed square; the third writes its digit in.
    THint Hint();
    // The framed square has been wrong twice without a hint: offer the first.
    bool HintOffered() const;

    // Every result (and remainder) square is written.
    bool Done() const;
    // The result and the remainder as the learner wrote them, as the block's fields take them
    // ("-" in front of a negative difference; the remainder "0" where none is written).
    std::string Answer() const;
    std::string Remainder() const;
    // Squares right at the first try, and hints given.
    int RightFirstTime() const;
    int HintsUsed() const { return hints_; }

    // What a kind of square is for, said by hint 1; also the window's name for the square.
    static TText Purpose(const TWorking &working, const TSquare &square);

private:
    struct TEntry {
        std::string text;
        TVerdict verdict = TVerdict::Empty;
        int wrongs = 0;
        int hintLevel = 0;
        bool firstTry = true; // nothing wrong written here yet
    };
    TJudgement Judge(std::size_t i);
    void NameMistake(TJudgement &judgement) const;
    void Advance();

    TWorking right_;
    std::vector<TSquare> squares_;
    std::vector<TEntry> entries_;
    std::size_t current_ = 0;
    int hints_ = 0;
};

// The squares a working's learner writes, in the school's order.
std::vector<TSquare> WritableSquares(const TWorking &working);

} // namespace practice
