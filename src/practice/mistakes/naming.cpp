// Naming the learner's mistake: each row of the catalogue that belongs to the working's method is
// run through the school's own procedure with its decision turned; the first (in the order of
// naming) whose working gives the learner's answer is named, where its marks first differ.

#include <algorithm>
#include <tuple>

#include "practice/method/digits.h"
#include "practice/mistakes.h"

namespace practice {

namespace {

// The words a row has for a method, or nullptr: the row does not belong to it. Where a row
// turns two decisions, the words for the one turned first.
const TMistakeWords *WordsFor(const TMistakeRow &row, TMethod method, bool firstAtAlso)
{
    const TMistakeWords *found = nullptr;
    for (const TMistakeWords &words : row.words)
        if (words.method == method && (!found || words.firstAtAlso == firstAtAlso))
            found = &words;
    return found;
}

// The sentence with the decision point's arguments, in the order the words take them.
TText Sentence(const TMistakeWords &words, const std::vector<std::string> &args)
{
    std::vector<std::string> filled;
    if (words.args.empty())
        filled = args;
    for (const char c : words.args) {
        const auto index = static_cast<std::size_t>(c - '1');
        filled.push_back(index < args.size() ? args[index] : std::string());
    }
    const std::string_view kind = args.empty() ? std::string_view("-") : std::string_view(args.back());
    const TTextSource said = kind.empty() && words.short_.source   ? words.short_
                             : kind == "carry" && words.carry_.source ? words.carry_
                             : kind == "front" && words.front_.source ? words.front_
                                                                      : words.text;
    return {said, std::move(filled)};
}

// What a step writes and crosses out, in an order of its own: the marks a comparison of two
// workings sets side by side. The layout's own marks are left out (a working compared is not
// laid out), and so are rows, which depend on what else the working writes.
using TWritten = std::tuple<int, int, int, std::string, bool>; // role, column, width, text, crossed out

std::vector<std::vector<TWritten>> ByStep(const TWorking &w)
{
    std::vector<std::vector<TWritten>> steps(w.steps.size());
    const auto add = [&steps](std::size_t step, const TMark &mark, bool crossed) {
        if (step < steps.size())
            steps[step].emplace_back(static_cast<int>(mark.role), mark.column, mark.width, mark.text, crossed);
    };
    for (const TMark &mark : w.marks) {
        switch (mark.role) {
        case TMarkRole::Stroke:
        case TMarkRole::Line:
        case TMarkRole::Bracket:
        case TMarkRole::Symbol:
        case TMarkRole::RemainderMark:
        case TMarkRole::Remainder: continue;
        default: break;
        }
        add(mark.written, mark, false);
        if (mark.crossedOut != TMark::kNever)
            add(mark.crossedOut, mark, true);
    }
    for (std::vector<TWritten> &step : steps)
        std::sort(step.begin(), step.end());
    return steps;
}

// The first step whose marks differ between the right working and the mistaken one; the last
// step where none do (a remainder left out writes nothing else).
std::size_t FirstDifference(const TWorking &right, const TWorking &mistaken)
{
    const auto a = ByStep(right);
    const auto b = ByStep(mistaken);
    for (std::size_t s = 0; s < a.size(); ++s)
        if (s >= b.size() || a[s] != b[s])
            return s;
    return a.empty() ? 0 : a.size() - 1;
}

// The learner's answer as the mistakes compare it.
struct TGiven {
    std::string result;    // digits, "-" in front when negative
    bool hasRemainder = false;
    std::string remainder; // digits
};

bool Gives(const TWorking &mistaken, const TGiven &given)
{
    return mistaken.result == given.result && (!given.hasRemainder || mistaken.remainder == given.remainder);
}

// The column of the k-th ask of `decision` in a working, or -1.
int AskColumn(const TWorking &w, TDecision decision, int k)
{
    int seen = -1;
    for (const TAsk &ask : w.asks)
        if (ask.decision == decision && ++seen == k)
            return ask.column;
    return -1;
}

TTurn TurnOf(const TMistakeRow &row, TWay way, int occurrence)
{
    return {row.decision, way, occurrence, row.alsoTurns, row.also};
}

// Names `row`'s mistake for `working`: the learner turned by `turn` wrote `worked` (not laid
// out), and `right` is the right working, likewise.
void Name(TMistake &mistake, const TWorking &working, const TWorking &right, const TMistakeRow &row,
          const TTurn &turn, const TLearner &learner, const TWorking &worked)
{
    const TMistakeWords *words = WordsFor(row, working.method, row.alsoTurns && learner.TurnedDecision() == row.also);
    mistake.id = row.id;
    mistake.factSlip = row.factSlip;
    mistake.step = FirstDifference(right, worked);
    if (mistake.step < working.steps.size())
        mistake.heading = working.steps[mistake.step].heading;
    mistake.words = {Sentence(*words, learner.TurnedArgs())};
    TLearner again(turn);
    mistake.mistaken = WorkAgain(working, again, true);
}

} // namespace

TWorking MistakenWorking(const TWorking &working, const TMistakeRow &row, int occurrence)
{
    TLearner learner(TurnOf(row, row.way, row.once ? occurrence : -1));
    return WorkAgain(working, learner, true);
}

bool BelongsTo(const TMistakeRow &row, const TWorking &working)
{
    return row.type == working.type && WordsFor(row, working.method, false) != nullptr;
}

TMistake TurnedMistake(const TWorking &working, const TMistakeRow &row, int way, int occurrence)
{
    TMistake mistake;
    if (!working.Worked() || working.steps.empty() || !BelongsTo(row, working) || way < 0 || way >= row.ways)
        return mistake;
    TLearner rightLearner;
    const TWorking right = WorkAgain(working, rightLearner, false);
    const TTurn turn = TurnOf(row, static_cast<TWay>(static_cast<int>(row.way) + way), row.once ? occurrence : -1);
    TLearner learner(turn);
    const TWorking worked = WorkAgain(working, learner, false);
    if (learner.Turned())
        Name(mistake, working, right, row, turn, learner, worked);
    return mistake;
}

TMistake NameMistake(const TWorking &working, std::string_view answer, std::string_view remainder)
{
    TMistake mistake;
    if (!working.Worked() || working.steps.empty())
        return mistake;
    const TWrongDigit wrong = FindWrongDigit(working, answer, remainder);
    if (wrong.at == TWrongAt::Nothing || wrong.at == TWrongAt::Unreadable || wrong.at == TWrongAt::Sign)
        return mistake;
    const digits::TTyped read = digits::ReadTyped(working.type, answer);
    const bool negative = !working.result.empty() && working.result[0] == '-';
    if (!read.readable || read.negative != negative || read.digits.size() > 4 * kMaxMethodDigits)
        return mistake;
    TGiven given{(negative ? "-" : "") + read.digits, false, {}};
    if (working.type == ptDivision && !remainder.empty()) {
        const digits::TTyped rest = digits::ReadTyped(ptDivision, remainder);
        if (!rest.readable || rest.negative)
            return mistake;
        given.hasRemainder = true;
        given.remainder = rest.digits;
    }
    // A mistake turned at one ask changes the result from that ask's column on, and that very
    // digit (a 0 in front not written): only the asks in the first column from the ones where
    // the answer's digit differs from the result's can give it.
    int wrongColumn = -1;
    if (working.type != ptDivision) {
        const std::string_view result = std::string_view(working.result).substr(negative ? 1 : 0);
        const auto digitAt = [](std::string_view number, int place) {
            return std::max(digits::DigitAt(number, place), 0);
        };
        for (int c = 0; wrongColumn < 0 && c < static_cast<int>(std::max(result.size(), read.digits.size())); ++c)
            if (digitAt(result, c) != digitAt(read.digits, c))
                wrongColumn = c;
    }
    TLearner rightLearner;
    const TWorking right = WorkAgain(working, rightLearner, false);

    struct TCandidate {
        const TMistakeRow *row;
        TTurn turn;
        TWorking worked;
        TLearner learner;
    };
    std::vector<TCandidate> slips;
    const auto name = [&](const TCandidate &found) {
        Name(mistake, working, right, *found.row, found.turn, found.learner, found.worked);
    };
    for (const TMistakeRow &row : Mistakes()) {
        if (!BelongsTo(row, working))
            continue;
        const int asks = rightLearner.Count(row.decision);
        if (asks == 0 && !(row.alsoTurns && rightLearner.Count(row.also) > 0))
            continue;
        for (int w = 0; w < row.ways; ++w) {
            const auto way = static_cast<TWay>(static_cast<int>(row.way) + w);
            for (int k = row.once ? 0 : -1; k < (row.once ? asks : 0); ++k) {
                if (row.once && wrongColumn >= 0 && AskColumn(right, row.decision, k) != wrongColumn)
                    continue;
                TCandidate candidate{&row, TurnOf(row, way, k), {}, {}};
                candidate.learner = TLearner(candidate.turn);
                candidate.worked = WorkAgain(working, candidate.learner, false);
                if (!candidate.learner.Turned() || !Gives(candidate.worked, given))
                    continue;
                if (row.factSlip) {
                    slips.push_back(std::move(candidate));
                    continue;
                }
                name(candidate);
                return mistake;
            }
        }
    }
    // A slip of one fact, where exactly one fact one off gives the answer (the same fact slipped
    // to the same value by two ways, as 3 x 3 one 3 less, counts once).
    const auto sameFact = [](const TCandidate &a, const TCandidate &b) {
        return a.learner.TurnedColumn() == b.learner.TurnedColumn() && a.learner.TurnedArgs() == b.learner.TurnedArgs();
    };
    if (!slips.empty() && std::all_of(slips.begin(), slips.end(), [&](const TCandidate &c) { return sameFact(c, slips.front()); }))
        name(slips.front());
    return mistake;
}

std::string_view MistakeId(TPracticeType type, std::string_view first, std::string_view second,
                           std::string_view answer, std::string_view remainder)
{
    return NameMistake(WorkWritten(type, first, second), answer, remainder).id;
}

} // namespace practice
