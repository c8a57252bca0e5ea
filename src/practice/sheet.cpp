#include "practice/sheet.h"

#include <algorithm>

#include "practice/numbers.h"
#include "practice/random.h"

namespace practice {

std::string OperatorSign(int practiceType)
{
    static constexpr const char *signs[] = {"+", "-", "x", "\xF7"};
    return signs[std::clamp(practiceType, 0, 3)];
}

std::string TProblemBlock::First() const { return sheet_->Field(letter_, TBlockField::First); }
std::string TProblemBlock::Second() const { return sheet_->Field(letter_, TBlockField::Second); }
std::string TProblemBlock::Answer() const { return sheet_->Field(letter_, TBlockField::Answer); }
std::string TProblemBlock::Remainder() const { return sheet_->Field(letter_, TBlockField::Remainder); }
void TProblemBlock::SetField(TBlockField field, const std::string &text) const
{
    sheet_->SetField(letter_, field, text);
}
void TProblemBlock::SetMark(TBlockMark mark) const { sheet_->SetMark(letter_, mark); }

std::string MakeNumberText(int count)
{
    count = std::min(count, MaxNumberDigits);
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += WholeNumberText(RandomDigit());
        // Only the first digit can make the text "0": draw it again until it is 1-9.
        while (text == "0") {
            text.clear();
            text += WholeNumberText(RandomDigit());
        }
    }
    return text;
}

namespace {
bool NeedsOrderedOperands(int practiceType)
{
    return practiceType == ptSubtraction || practiceType == ptDivision;
}
} // namespace

void GenerateSheet(TPracticeSheet &sheet)
{
    // Lowering the second count goes through its field, whose change event deals once more from
    // the start; this deal then carries on and its result is the one the learner sees.
    if (NeedsOrderedOperands(sheet.PracticeType()) && sheet.SecondDigits() > sheet.FirstDigits())
        sheet.SetSecondDigits(sheet.FirstDigits());

    for (const char letter : BlockLetters) {
        const TProblemBlock block = sheet.Block(letter);
        block.SetField(TBlockField::First, MakeNumberText(sheet.FirstDigits()));
        block.SetField(TBlockField::Second, MakeNumberText(sheet.SecondDigits()));
        if (NeedsOrderedOperands(sheet.PracticeType())) {
            // Only possible with equal counts: a first operand with more digits is the larger.
            while (TextToInteger(block.First()) < TextToInteger(block.Second()))
                block.SetField(TBlockField::Second, MakeNumberText(sheet.SecondDigits()));
        }
    }
    for (const char letter : BlockLetters)
        sheet.SetField(letter, TBlockField::Answer, "");
    for (const char letter : BlockLetters)
        sheet.SetField(letter, TBlockField::Remainder, "0");
    for (const char letter : BlockLetters)
        sheet.SetMark(letter, bmNone);
    sheet.SetLastAnswer("");
    sheet.FocusFirstAnswer();
}

} // namespace practice
