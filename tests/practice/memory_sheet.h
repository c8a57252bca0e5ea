#pragma once
// A practice sheet held in plain memory, standing in for the window in tests. Its digit-count
// fields behave as the window's do: they read unclamped (1 for a non-number), setting clamps to
// 1..6, and a change of the second count's text deals again from inside the running deal.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "practice/practice.h"

class TMemorySheet : public practice::TPracticeSheet {
public:
    int type = practice::ptAddition;
    std::string firstDigits = "1";
    std::string secondDigits = "1";
    std::map<std::pair<char, practice::TBlockField>, std::string> fields;
    std::map<char, practice::TBlockMark> marks;
    std::string lastAnswer;
    std::string scoreLine;
    int focusMoves = 0;
    int pendingMessageRuns = 0;
    int deals = 0;          // deals started through the second count's change event
    std::vector<std::string> events; // a log of what the logic did, in order

    TMemorySheet()
    {
        for (char letter : practice::BlockLetters) {
            fields[{letter, practice::TBlockField::First}] = "0";
            fields[{letter, practice::TBlockField::Second}] = "0";
            fields[{letter, practice::TBlockField::Answer}] = "";
            fields[{letter, practice::TBlockField::Remainder}] = "0";
            marks[letter] = practice::bmNone;
        }
    }

    // Sets the fields of one block in one go.
    void SetBlock(char letter, std::string first, std::string second, std::string answer = "",
                  std::string remainder = "0")
    {
        fields[{letter, practice::TBlockField::First}] = std::move(first);
        fields[{letter, practice::TBlockField::Second}] = std::move(second);
        fields[{letter, practice::TBlockField::Answer}] = std::move(answer);
        fields[{letter, practice::TBlockField::Remainder}] = std::move(remainder);
    }

    std::string Text(char letter, practice::TBlockField field) const { return fields.at({letter, field}); }

    int PracticeType() const override { return type; }
    int FirstDigits() const override { return practice::TextToIntegerOr(firstDigits, 1); }
    int SecondDigits() const override { return practice::TextToIntegerOr(secondDigits, 1); }
    void SetSecondDigits(int count) override
    {
        const std::string text = practice::WholeNumberText(count < 1 ? 1 : count > 6 ? 6 : count);
        events.push_back(std::string("SetSecondDigits ").append(text));
        if (text == secondDigits)
            return;
        secondDigits = text;
        ++deals;
        practice::GenerateSheet(*this); // the field's change event
    }
    std::string Field(char letter, practice::TBlockField field) const override { return Text(letter, field); }
    void SetField(char letter, practice::TBlockField field, const std::string &text) override
    {
        fields[{letter, field}] = text;
    }
    void SetMark(char letter, practice::TBlockMark mark) override { marks[letter] = mark; }
    void SetLastAnswer(const std::string &line) override { lastAnswer = line; }
    void SetScoreLine(const std::string &line) override
    {
        scoreLine = line;
        events.push_back("score");
    }
    void FocusFirstAnswer() override
    {
        ++focusMoves;
        events.push_back("focus");
    }
    void ProcessPendingMessages() override
    {
        ++pendingMessageRuns;
        events.push_back("pending");
    }
};
