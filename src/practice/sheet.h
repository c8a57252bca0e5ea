#pragma once
// The practice sheet: ten problem blocks lettered A to J, all of one practice type, and how a
// fresh sheet is dealt.
//
// The sheet's storage is not here: the window's controls hold the texts, and every operation reads
// them afresh when it runs. TPracticeSheet is the interface through which the practice logic reads
// and writes that storage; the window implements it over its controls, tests over plain memory.

#include <array>
#include <cstdint>
#include <string>

#include "practice/text.h"

namespace practice {

// The four practice types; the value is the item index of the practice-type choice.
enum TPracticeType : int {
    ptAddition = 0,
    ptSubtraction = 1,
    ptMultiplication = 2,
    ptDivision = 3,
};

// "+", "-", "x" or "÷" (byte 0xF7 in Windows-1252). Any value past division is treated as division.
std::string OperatorSign(int practiceType);

// The state of a block's indicator bar, shown as the bar's fill colour.
enum TBlockMark : int {
    bmNone,
    bmCorrect,
    bmWrong,
};

// The fill colour of a mark as a 0x00BBGGRR colour value: white, green, red.
constexpr std::uint32_t MarkColour(TBlockMark mark)
{
    switch (mark) {
    case bmCorrect: return 0x008000;
    case bmWrong: return 0x0000FF;
    case bmNone: break;
    }
    return 0xFFFFFF;
}

// The four text fields of a block.
enum class TBlockField {
    First,     // the first operand, the number on top
    Second,    // the second operand
    Answer,    // the learner's answer
    Remainder, // the learner's remainder, division only
};

// The block letters in sheet order: A-E are the upper row, F-J the lower row.
inline constexpr std::array<char, 10> BlockLetters{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'};

class TPracticeSheet;

// One block of a sheet, identified by its letter: a view over the sheet's storage, cheap to copy.
class TProblemBlock {
public:
    TProblemBlock(TPracticeSheet &sheet, char letter) : sheet_(&sheet), letter_(letter) {}

    char Letter() const { return letter_; }
    TPracticeSheet &Sheet() const { return *sheet_; }

    std::string First() const;
    std::string Second() const;
    std::string Answer() const;
    std::string Remainder() const;
    void SetField(TBlockField field, const std::string &text) const;
    void SetMark(TBlockMark mark) const;

private:
    TPracticeSheet *sheet_;
    char letter_;
};

// The storage of the sheet and the few window services the practice logic needs.
// Letters are 'A'..'J'; texts are Windows-1252 bytes.
class TPracticeSheet {
public:
    virtual ~TPracticeSheet() = default;

    // The practice type as the type choice holds it (0..3; a larger value counts as division).
    virtual int PracticeType() const = 0;
    // The digit counts as their fields read now: unclamped, 1 when the text is not a number.
    virtual int FirstDigits() const = 0;
    virtual int SecondDigits() const = 0;
    // Sets the second digit count through its field, which clamps it to 1..6. When the field's
    // text changes, its change event runs (and deals again) before this returns.
    virtual void SetSecondDigits(int count) = 0;

    virtual std::string Field(char letter, TBlockField field) const = 0;
    virtual void SetField(char letter, TBlockField field, const std::string &text) = 0;
    virtual void SetMark(char letter, TBlockMark mark) = 0;

    // The last-answer line under the blocks.
    virtual void SetLastAnswer(const std::string &line) = 0;
    // The score line in the status bar.
    virtual void SetScoreLine(const std::string &line) = 0;
    // The last-answer line and the score line as texts with their arguments: a window words them
    // in the learner's language; by default they are written in English through the two above.
    virtual void ShowLastAnswer(const TText &line) { SetLastAnswer(English(line)); }
    virtual void ShowScoreLine(const TText &line) { SetScoreLine(English(line)); }
    // Moves the input focus to block A's answer field.
    virtual void FocusFirstAnswer() = 0;
    // Lets the window handle its pending messages now, so that it repaints at once.
    virtual void ProcessPendingMessages() = 0;

    TProblemBlock Block(char letter) { return TProblemBlock(*this, letter); }
};

// The most digits a dealt operand gets. A digit count beyond it (only possible while the learner is
// still typing a count) deals operands of this many digits, so no count can exhaust memory.
inline constexpr int MaxNumberDigits = 100;

// A random number of `count` decimal digits without a leading zero ("1".."9" for 1, "100".."999"
// for 3); the empty text for a count of 0 or less; MaxNumberDigits digits for a larger count.
std::string MakeNumberText(int count);

// Deals the whole sheet: lowers the second digit count to the first for subtraction and division,
// gives every block fresh operands in the order the type needs, empties the answers, sets every
// remainder to "0", clears the marks and the last-answer line, and moves the focus to block A's
// answer. Throws EConvertError where an operand of subtraction or division does not convert
// (a count outside 1..6 while typing); the blocks dealt so far stay and the focus does not move.
void GenerateSheet(TPracticeSheet &sheet);

} // namespace practice
