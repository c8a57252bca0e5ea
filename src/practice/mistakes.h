#pragma once
// The learner's mistake: the known wrong procedures of written arithmetic, each a row of a table
// that turns one decision point of the school's written method (learner.h). Running the method
// with that decision turned gives the whole working a learner with the mistake writes; an answer
// is explained by a mistake when that working's result (and remainder) is the answer. Nothing is
// ever guessed from the digits alone, and a mistake is told in the method of the school's paper,
// at the first step where the mistaken working's marks differ from the right one's.
//
// The catalogue, by id (the learner ...), with an example each (en_US paper):
//
// Addition
//   add.last-carry-dropped   does not write the carry out of the last column        47 + 85 = 32
//   add.carry-forgotten      carries right but forgets the carry into one column,
//                            once                                                    47 + 85 = 122
//   add.carry-added-twice    carries right but adds one carry twice, once            36 + 27 = 73
//   add.no-carry             writes the ones digit of each column's sum, never
//                            carries                                                 47 + 85 = 22
//   add.column-sums          writes each column's whole sum, never carries           47 + 85 = 1212
//   add.fact-slip            gets one column's sum one off, all else right           47 + 85 = 131
// Subtraction
//   sub.zero-minus-n-is-n    where the top digit is 0, writes the bottom digit       50 - 23 = 33
//   sub.borrow-from-zero     borrowing from a 0, writes 9 over it but does not
//                            lower the digit left of it (decomposition)              904 - 237 = 767
//   sub.borrow-across-zero   borrowing across a 0, skips it (it stays 0, no dot)
//                            and lowers the next digit that is not 0 (decomposition) 904 - 237 = 577
//   sub.stops-borrow-at-zero borrowing from a 0, adds 10 but lowers nothing
//                            (decomposition)                                         404 - 187 = 227
//   sub.lender-not-lowered   borrowing across 0s, writes 9 over each but does not
//                            lower the digit that lends (decomposition)              1000 - 1 = 1999
//   sub.smaller-from-larger  in every column takes the smaller digit from the larger
//                            (counting up: counts from the top digit)                52 - 17 = 45
//   sub.borrow-no-decrement  adds 10 where needed but never lowers the lending digit
//                            (equal additions: never writes the 1 by the next bottom
//                            digit; counting up: never carries the 1 on)             503 - 278 = 335
//   sub.one-in-same-column   equal additions: takes the 1 away in the column that
//                            got 10, not by the next bottom digit                    52 - 17 = 44
//   sub.fact-slip            gets one column's difference one off, all else right    52 - 17 = 36
// Multiplication
//   mul.ones-digit-only      multiplies by the ones digit of the second number only
//                            (rows from the ones)                                    123 x 45 = 615
//   mul.zero-row-no-shift    leaves out a 0 digit's row without moving the next row
//                            one more place                                          347 x 208 = 9716
//   mul.no-shift             works the rows right but writes them all where the
//                            first one stands                                        123 x 45 = 1107
//   mul.carry-forgotten      carries right but forgets one carry inside one row,
//                            once                                                    123 x 45 = 5525
//   mul.carry-not-added      never adds the carries inside a row                     347 x 6 = 1842
//   mul.carry-added-first    adds the carry to the next digit before multiplying it  347 x 6 = 4282
//   mul.old-carries-added    adds the carries of the row before again, where they
//                            stand over the top number (carries written)             581 x 57 = 38117
//   mul.fact-slip            takes one product from its times-table neighbour
//                            (7 x 6 = 48), all else right                            347 x 6 = 2088
// Division
//   div.remainder-left-out   gets the quotient right and leaves the remainder 0      47 : 5 = 9 r 0
//   div.zero-omitted         leaves the zeros out of the quotient (not in bites)     618 : 6 = 13 r 0
//   div.last-digit-too-small stops with the last quotient digit one too small (the
//                            last bite one too small), the remainder the divisor or
//                            more                                                    47 : 5 = 8 r 7
//   div.digit-by-digit       divides each dividend digit alone (a one-digit
//                            divisor), never bringing the difference down            975 : 4 = 211 r 1
//   div.counts-without-places bites: adds the counts' first digits, not the counts  645 : 5 = 12 r 0
//
// Where several give the learner's answer, the one first in the order of naming (a column of the
// table) is named: one that says exactly where the learner went wrong (a carry forgotten once)
// before one that explains the answer more broadly (never carrying), taking the smaller digit
// from the larger (the commonest of all) before never lowering the lending digit (52 - 17 = 45
// is both). A slip of one fact comes last, and is named only when exactly one fact one off
// gives the answer: its words point at that fact as a check, never at what the learner thought.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "practice/method.h"
#include "practice/sheet.h"
#include "practice/text.h"

namespace practice {

// A mistake's words in one written method. `args` says which of the decision point's arguments
// fill %1, %2, ... (digits from '1': "13" puts the first in %1 and the third in %2); empty, in
// order. Where the decision point's last argument says the column is of another kind, the words
// for that kind are said instead, where they have a source: `short_` for an empty one (a sum with
// nothing to carry), `carry_` for "carry" (a difference counted up to the top digit and 10),
// `front_` for "front" (a difference of 0 in front of the result, not written).
struct TMistakeWords {
    TMethod method;
    TTextSource text;
    std::string_view args = {};
    TTextSource short_ = {};
    bool firstAtAlso = false; // said where the turn's second decision is the first one turned
    TTextSource carry_ = {};
    TTextSource front_ = {};
};

// One row of the catalogue.
struct TMistakeRow {
    std::string_view id;
    TPracticeType type;
    int order;           // the order of naming: the lowest that explains the answer is named
    TDecision decision;
    TWay way;
    bool once = false;   // turned at one ask at a time (each in turn), else at every ask
    bool factSlip = false; // a slip of one fact: named only as said above
    int ways = 1;        // a fact slip: the ways from `way` on that are each a slip
    bool alsoTurns = false; // a second decision turned the same way at every ask
    TDecision also = TDecision::CarryOut;
    std::span<const TMistakeWords> words; // the methods it belongs to, and its words in each
};

// Every row, in the order of naming. An id may have a row per method (the same mistake is a
// different decision in another method).
std::span<const TMistakeRow> Mistakes();

// A mistake named for a working.
struct TMistake {
    std::string_view id;      // an id of the catalogue, or "" when none explains the answer
    std::size_t step = 0;     // the step of the working where the mistake first shows: the first
                              // whose marks differ between the right working and the mistaken one
    TText heading{};          // that step's heading, where it has one (no source otherwise)
    std::vector<TText> words; // one or two sentences with the learner's own digits, in the words
                              // of the working's method: what the learner did and what to do
                              // instead. Numbers worked out in a sentence ("12 - 7 = 5") are
                              // arguments written with the sheet's ASCII signs, spaced, so the
                              // window can show and speak them.
    bool factSlip = false;    // a slip of one fact (each slip is a mistake of its own)
    TWorking mistaken;        // the whole working the learner with the mistake writes, laid out
                              // on the school's paper; not worked when nothing is named
};

// The mistake that explains the learner's answer (and, for division, remainder) to `working`, as
// its school's method meets it. The answer is read as the sheet reads it; a division's
// remainder likewise, and an empty one is not compared. Gives an empty id when the working was
// not worked, the answer is right, does not read, has the wrong sign, or when no mistake gives
// exactly it. Never throws; the working has at most kMaxMethodDigits digits an operand, so the
// time is linear in the texts' lengths.
TMistake NameMistake(const TWorking &working, std::string_view answer, std::string_view remainder = {});

// The whole working a learner with `row`'s mistake writes for `working`'s problem, turned at
// every ask (or, for a row turned once, at ask `occurrence`), laid out on the paper.
TWorking MistakenWorking(const TWorking &working, const TMistakeRow &row, int occurrence = 0);

// Does `row` belong to the working's method (its type, and words for the method)?
bool BelongsTo(const TMistakeRow &row, const TWorking &working);

// The mistake of `row` as NameMistake names it for `working`, whatever the answer: the learner
// turned the way numbered `way` from row.way (a fact slip has several), at ask `occurrence` for
// a row turned once, else at every ask. An empty id where the learner never meets the turn.
TMistake TurnedMistake(const TWorking &working, const TMistakeRow &row, int way = 0, int occurrence = 0);

// The id of the mistake that explains the answer to the block's problem, as NameMistake names
// it for WorkWritten(type, first, second), or "" (right, unreadable, or explained by none). Never
// throws for any texts; linear in their lengths.
std::string_view MistakeId(TPracticeType type, std::string_view first, std::string_view second,
                           std::string_view answer, std::string_view remainder = {});

} // namespace practice
