// The written method, the first wrong digit, the mistakes and the sheet's verdict under a fuzzer,
// with properties checked against 128-bit arithmetic: any texts in the four fields of a block, and
// answers made from the right one by a few edits, so that answers one digit off are tried as
// often as noise.
//
// An input is lines: the first line's first byte chooses the practice type (its value modulo 4,
// so "0" to "3" in the seeds), its second byte the school whose paper the problem is worked on
// (modulo the schools; none: the first), and each of the next two pairs of bytes a row of the
// catalogue among those of the working's method and the ask it is turned at (see CheckTurns);
// then the first number, the second number, the answer and the remainder. An answer or remainder line that
// starts with '~' is not typed as it stands but made from the right answer or remainder by the
// edits after the '~' (see Edited).
//
// On the school's paper: the working is exact and on its squares; the right answer, however
// typed, names nothing; each mistaken working turned is whole and on the paper, and its answer is
// named, by a wrong procedure where one gives it; a mistake named for the answer is one whose
// mistaken working gives it. On the first school's paper MistakeId names what NameMistake does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../practice/memory_sheet.h"
#include "../practice/paper.h"
#include "practice/practice.h"

namespace {

using namespace practice;
using Int = __int128;

struct TBlockTexts {
    TPracticeType type = ptAddition;
    std::size_t school = 0; // in Schools()
    std::string turns;      // pairs of bytes: a row and the ask it is turned at
    std::string first, second, answer, remainder;
};

[[noreturn]] void Fail(const char *property, const TBlockTexts &block, const TWorking &w)
{
    const std::string school(Schools()[block.school].code);
    std::fprintf(stderr, "property broken: %s\n  type %d, school %s, first \"%s\", second \"%s\", answer \"%s\", "
                         "remainder \"%s\"\n  worked %d, result \"%s\", remainder \"%s\"\n",
                 property, block.type, school.c_str(), block.first.c_str(), block.second.c_str(), block.answer.c_str(),
                 block.remainder.c_str(), w.Worked(), w.result.c_str(), w.remainder.c_str());
    std::abort();
}

// The mistake the catalogue names for the answer on the first school's paper, "" for none.
std::string_view NamedMistake(const TBlockTexts &block)
{
    return MistakeId(block.type, block.first, block.second, block.answer, block.remainder);
}

// The operand as the written method takes it: blanks, then decimal digits, then blanks, at most
// kMaxMethodDigits of them significant; its digits without leading zeros, or nothing.
std::optional<std::string> MethodDigits(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return std::nullopt;
    text = text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::size_t significant = text.find_first_not_of('0');
    const std::string digits(significant == std::string_view::npos ? "0" : text.substr(significant));
    if (digits.size() > static_cast<std::size_t>(kMaxMethodDigits))
        return std::nullopt;
    return digits;
}

Int Value(const std::string &digits)
{
    Int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::string Text(Int value)
{
    const bool negative = value < 0;
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(value) : value;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? "-" + digits : digits;
}

// A plain decimal answer ("  -0042"), as the number it stands for ("-42"; "0" for "-0"), any
// length; nothing for any other form.
std::optional<std::string> PlainValue(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::size_t significant = text.find_first_not_of('0');
    if (significant == std::string_view::npos)
        return "0";
    return (negative ? "-" : "") + std::string(text.substr(significant));
}

// The right text with edits, three bytes each: what to do, where (modulo the length) and which
// digit. They change, insert or drop a digit, put zeros, blanks or a sign in front, or write the
// text's value in hexadecimal, which the sheet reads by value.
std::string Edited(std::string text, std::string_view edits)
{
    for (std::size_t i = 0; i + 2 < edits.size(); i += 3) {
        const auto what = static_cast<unsigned char>(edits[i]) % 9;
        const std::size_t where = text.empty() ? 0 : static_cast<unsigned char>(edits[i + 1]) % text.size();
        const char digit = static_cast<char>('0' + static_cast<unsigned char>(edits[i + 2]) % 10);
        switch (what) {
        case 0: if (!text.empty()) text[where] = digit; break;
        case 1: text.insert(where, 1, digit); break;
        case 2: if (!text.empty()) text.erase(where, 1); break;
        case 3: text.insert(0, "0"); break;
        case 4: text.insert(0, " "); break;
        case 5: text = !text.empty() && text[0] == '-' ? text.substr(1) : "-" + text; break;
        case 6: text.insert(0, "+"); break;
        case 7: text.push_back(digit); break;
        case 8:
            if (const std::optional<std::string> plain = PlainValue(text); plain && plain->size() <= 9) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "$%X", static_cast<unsigned>(std::stoi(*plain)));
                text = hex;
            }
            break;
        }
    }
    return text;
}

TBlockTexts Read(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    lines.resize(std::max<std::size_t>(lines.size(), 5));
    TBlockTexts block;
    block.type = static_cast<TPracticeType>(lines[0].empty() ? 0 : static_cast<unsigned char>(lines[0][0]) % 4);
    block.school = lines[0].size() < 2 ? 0 : static_cast<unsigned char>(lines[0][1]) % Schools().size();
    block.turns = lines[0].size() < 3 ? std::string() : lines[0].substr(2, 4);
    block.first = lines[1];
    block.second = lines[2];
    block.answer = lines[3];
    block.remainder = lines[4];
    return block;
}

void CheckPaper(const TBlockTexts &block, const TWorking &w);

// The working against the exact result, and its marks and steps within the paper.
void CheckWorking(const TBlockTexts &block, const TWorking &w)
{
    const std::optional<std::string> first = MethodDigits(block.first), second = MethodDigits(block.second);
    const bool workable = first && second && !(block.type == ptDivision && *second == "0");
    if (w.Worked() != workable)
        Fail(workable ? "workable operands not worked" : "a working of operands the method does not take", block, w);
    if (!w.Worked()) {
        if (!w.steps.empty() || !w.marks.empty())
            Fail("a reason with steps or marks", block, w);
        return;
    }
    CheckPaper(block, w);
    const Int a = Value(*first), b = Value(*second);
    Int exact = 0;
    switch (block.type) {
    case ptAddition: exact = a + b; break;
    case ptSubtraction: exact = a - b; break;
    case ptMultiplication: exact = a * b; break;
    case ptDivision: exact = a / b; break;
    }
    if (w.result != Text(exact))
        Fail("the result is not exact", block, w);
    if (block.type == ptDivision && w.remainder != Text(a % b))
        Fail("the remainder is not exact", block, w);
    if (block.type == ptSubtraction && w.swapped != (a < b))
        Fail("swapped does not say which number is larger", block, w);
    if (w.top != (w.swapped ? *second : *first) || w.bottom != (w.swapped ? *first : *second))
        Fail("the numbers written are not the operands", block, w);
    if (ResultOnPaper(w) != Text(exact < 0 ? -exact : exact))
        Fail("the paper's result is not the result", block, w);
}

// A working as a learner's paper: steps, each with words, and every mark written by a step and
// standing in the squares of the school's layout and in the working's rows and columns.
void CheckPaper(const TBlockTexts &block, const TWorking &w)
{
    if (w.steps.empty())
        Fail("a working without steps", block, w);
    if (w.result.empty() || (block.type == ptDivision && w.remainder.empty()))
        Fail("a working without its result or remainder", block, w);
    for (const TMark &m : w.marks) {
        if (m.written >= w.steps.size()
            || (m.crossedOut != TMark::kNever && (m.crossedOut <= m.written || m.crossedOut >= w.steps.size())))
            Fail("a mark written or crossed out by no step", block, w);
        // Every mark stands in the squares of the school's layout.
        if (m.x < 0 || m.y < 0 || m.x + m.width > w.paperColumns || m.y + m.height > w.paperRows)
            Fail("a mark off the squared paper", block, w);
        if (m.role >= TMarkRole::Stroke)
            continue; // the layout's own marks are placed by squares only
        const bool besideTheWorking = block.type == ptDivision && (m.role == TMarkRole::Second ||
                                                                   m.role == TMarkRole::Count ||
                                                                   m.role == TMarkRole::Quotient);
        if (m.row < 0 || m.row >= w.rows || m.column < 0 || (!besideTheWorking && m.column + m.width > w.columns))
            Fail("a mark off the paper", block, w);
    }
    for (const TStep &step : w.steps)
        if (step.words.empty())
            Fail("a step without words", block, w);
}

// The right answer, however it is typed, names no wrong digit and no mistake.
void CheckRightAnswer(const TBlockTexts &block, const TWorking &w)
{
    if (!w.Worked())
        return;
    const bool negative = w.result[0] == '-';
    for (const std::string &answer : {w.result, " " + w.result, negative ? w.result : "+00" + w.result}) {
        TBlockTexts right = block;
        right.answer = answer;
        right.remainder = block.type == ptDivision ? w.remainder : std::string();
        if (FindWrongDigit(w, right.answer, right.remainder).at != TWrongAt::Nothing)
            Fail("the right answer has a wrong digit", right, w);
        // On the school's paper, and as MistakeId names it from the texts (typed plainly).
        if (!NameMistake(w, right.answer, right.remainder).id.empty() ||
            (answer == w.result && !NamedMistake(right).empty()))
            Fail("the right answer is named a mistake", right, w);
    }
}

// How the sheet judges the block: right, wrong, or nothing when it passes it over or fails.
std::optional<bool> SheetVerdict(const TBlockTexts &block)
{
    TMemorySheet sheet;
    sheet.type = block.type;
    sheet.SetBlock('A', block.first, block.second, block.answer, block.remainder);
    TScoreTally tally;
    try {
        if (block.type == ptDivision)
            CheckDivision(sheet.Block('A'), tally);
        else
            CheckAnswer(sheet.Block('A'), tally);
    } catch (const Exception &) {
        return std::nullopt;
    }
    if (sheet.marks['A'] == bmNone)
        return std::nullopt;
    return sheet.marks['A'] == bmCorrect;
}

// Does the sheet work this problem exactly? It adds and subtracts in 32 bits and compares
// products as doubles, exact up to 2^53.
bool SheetExact(const TBlockTexts &block, const TWorking &w)
{
    const Int result = Value(w.result.substr(w.result[0] == '-'));
    switch (block.type) {
    case ptAddition:
    case ptSubtraction: return result <= INT32_MAX;
    case ptMultiplication: return result <= (Int{1} << 53);
    case ptDivision: break;
    }
    return true;
}

// The learner's answer: the first wrong digit names a step, agrees with the answer's value and
// with the sheet's verdict; a mistake (`mistake`, as MistakeId names it) is named only for a
// wrong answer.
void CheckAnswerGiven(const TBlockTexts &block, const TWorking &w, std::string_view mistake)
{
    const TWrongDigit wrong = FindWrongDigit(w, block.answer, block.remainder);
    if (!w.Worked()) {
        if (wrong.at != TWrongAt::Nothing)
            Fail("a wrong digit in a problem not worked", block, w);
        return;
    }
    if (wrong.at != TWrongAt::Nothing && (wrong.step >= w.steps.size() || wrong.words.empty()))
        Fail("a wrong digit without its step or words", block, w);
    if (wrong.at == TWrongAt::Digit && wrong.given == wrong.right)
        Fail("a wrong digit that is the right one", block, w);
    if (const std::optional<std::string> value = PlainValue(block.answer)) {
        const bool valueRight = *value == w.result;
        const bool digitsRight = wrong.at == TWrongAt::Nothing || wrong.at == TWrongAt::Remainder;
        if (valueRight != digitsRight || (block.type != ptDivision && wrong.at == TWrongAt::Remainder))
            Fail("the wrong digit does not follow the answer's value", block, w);
    }
    const std::optional<bool> verdict = SheetVerdict(block);
    if (verdict && wrong.at == TWrongAt::Unreadable)
        Fail("the sheet judges an answer the wrong digit cannot read", block, w);
    if (verdict && SheetExact(block, w) && *verdict != (wrong.at == TWrongAt::Nothing))
        Fail(*verdict ? "the sheet's right answer has a wrong digit" : "the sheet's wrong answer has no wrong digit",
             block, w);
    if (!mistake.empty() && (wrong.at == TWrongAt::Nothing || wrong.at == TWrongAt::Unreadable))
        Fail("a mistake named for an answer that is right or unreadable", block, w);
}

// How often the working asks the decision(s) a row turns.
int Asks(const TMistakeRow &row, const TWorking &w)
{
    return static_cast<int>(std::count_if(w.asks.begin(), w.asks.end(), [&row](const TAsk &ask) {
        return ask.decision == row.decision || (row.alsoTurns && ask.decision == row.also);
    }));
}

TMistakeRow WithWay(const TMistakeRow &row, int way)
{
    TMistakeRow turned = row;
    turned.way = static_cast<TWay>(static_cast<int>(row.way) + way);
    return turned;
}

// Is the answer of this mistaken working one that can be told as wrong digits of the same sign
// (a learner's "-0" has none)?
bool TellableAnswer(const TWorking &right, const TWorking &mistaken)
{
    return (mistaken.result != right.result || mistaken.remainder != right.remainder) && mistaken.result != "-0";
}

// The rows the input turns: each a row among those of the working's method, a way of it and an
// ask (one past the last too, where the learner goes the right way throughout). The mistaken
// working is whole and on the paper; its answer is named, and by a wrong procedure where the
// row is one.
void CheckTurns(const TBlockTexts &block, const TWorking &w)
{
    if (!w.Worked())
        return;
    std::vector<const TMistakeRow *> rows;
    for (const TMistakeRow &row : Mistakes())
        if (BelongsTo(row, w))
            rows.push_back(&row);
    for (std::size_t i = 0; i + 1 < block.turns.size() && !rows.empty(); i += 2) {
        const auto pick = static_cast<unsigned char>(block.turns[i]);
        const auto at = static_cast<unsigned char>(block.turns[i + 1]);
        const TMistakeRow &row = *rows[pick % rows.size()];
        const TMistakeRow turned = WithWay(row, (pick / rows.size()) % static_cast<std::size_t>(row.ways));
        const int k = at % (Asks(row, w) + 1);
        const TWorking mistaken = MistakenWorking(w, turned, k);
        if (!mistaken.Worked())
            Fail("a mistaken working not worked", block, mistaken);
        CheckPaper(block, mistaken);
        if (!TellableAnswer(w, mistaken))
            continue;
        const TMistake named = NameMistake(w, mistaken.result, block.type == ptDivision ? mistaken.remainder : "");
        if (named.id.empty() && !row.factSlip)
            Fail("a wrong procedure's answer named none", block, mistaken);
        if (!row.factSlip && named.factSlip)
            Fail("a slip of one fact named where a wrong procedure gives the answer", block, mistaken);
    }
}

// The place of the first digit from the ones where two results differ, or -1.
int FirstDifferentPlace(std::string_view a, std::string_view b)
{
    a.remove_prefix(a.starts_with('-'));
    b.remove_prefix(b.starts_with('-'));
    for (std::size_t place = 0; place < std::max(a.size(), b.size()); ++place) {
        const char x = place < a.size() ? a[a.size() - 1 - place] : '0';
        const char y = place < b.size() ? b[b.size() - 1 - place] : '0';
        if (x != y)
            return static_cast<int>(place);
    }
    return -1;
}

// The column of the k-th ask of the row's decision.
int AskColumn(const TMistakeRow &row, const TWorking &w, int k)
{
    for (const TAsk &ask : w.asks)
        if (ask.decision == row.decision && k-- == 0)
            return ask.column;
    return -1;
}

// The mistake named for the answer on the school's paper is one whose mistaken working gives
// the answer: its own working reads as the answer, and some row of that id, turned some way at
// some ask, works it. (A row turned at one ask changes the result's digit at that ask's column,
// the digits right of it left as they are: only the asks there are worked again.)
void CheckNamedMistake(const TBlockTexts &block, const TWorking &w, const TMistake &mistake)
{
    if (mistake.id.empty())
        return;
    if (mistake.step >= w.steps.size() || mistake.words.empty() || !mistake.mistaken.Worked())
        Fail("a mistake named without its step, words or working", block, w);
    const std::optional<std::string> answer = PlainValue(block.answer);
    if (answer && *answer != mistake.mistaken.result)
        Fail("a mistake named whose working does not give the answer", block, mistake.mistaken);
    const std::optional<std::string> remainder = PlainValue(block.remainder);
    if (block.type == ptDivision && remainder && *remainder != mistake.mistaken.remainder)
        Fail("a mistake named whose working does not give the remainder", block, mistake.mistaken);
    for (const TMistakeRow &row : Mistakes()) {
        if (row.id != mistake.id || !BelongsTo(row, w))
            continue;
        const int place = block.type == ptDivision ? -1 : FirstDifferentPlace(w.result, mistake.mistaken.result);
        for (int way = 0; way < row.ways; ++way)
            for (int k = 0; k < (row.once ? Asks(row, w) : 1); ++k) {
                if (row.once && place >= 0 && AskColumn(row, w, k) != place)
                    continue;
                const TWorking again = MistakenWorking(w, WithWay(row, way), k);
                if (again.result == mistake.mistaken.result && again.remainder == mistake.mistaken.remainder)
                    return;
            }
    }
    Fail("a mistake named that no row of its id works", block, mistake.mistaken);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TBlockTexts block = Read(data, size);
    const TWorking w = WorkWritten(block.type, block.first, block.second, Schools()[block.school]);
    CheckWorking(block, w);
    CheckRightAnswer(block, w);
    CheckTurns(block, w);
    if (block.answer.starts_with('~'))
        block.answer = Edited(w.result, std::string_view(block.answer).substr(1));
    if (block.remainder.starts_with('~'))
        block.remainder = Edited(w.remainder.empty() ? "0" : w.remainder, std::string_view(block.remainder).substr(1));
    const std::string_view id = NamedMistake(block);
    const TMistake onPaper = NameMistake(w, block.answer, block.remainder);
    CheckAnswerGiven(block, w, id);
    CheckNamedMistake(block, w, onPaper);
    // On the first school's paper the window names what MistakeId does.
    if (block.school == 0 && onPaper.id != id)
        Fail("MistakeId and NameMistake name different mistakes", block, w);
    return 0;
}
