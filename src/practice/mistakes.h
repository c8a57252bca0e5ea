#pragma once
// The learner's mistake: the known wrong procedures of written arithmetic, each worked the way a
// learner who follows it works the problem, on the same digits the written method uses. An
// answer is explained by a mistake when that mistake's procedure gives exactly that answer (and
// remainder); nothing is ever guessed from the digits alone.
//
// The catalogue, by id (the learner ...), with an example each:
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
// Subtraction (by decomposition; an equal-additions learner with the same mistake writes the
// same answer)
//   sub.zero-minus-n-is-n    where the top digit is 0, writes the bottom digit       50 - 23 = 33
//   sub.borrow-from-zero     borrowing from a 0, writes 9 over it but does not
//                            lower the digit left of it                              904 - 237 = 767
//   sub.borrow-across-zero   borrowing across a 0, skips it (it stays 0) and lowers
//                            the next digit that is not 0                            904 - 237 = 577
//   sub.stops-borrow-at-zero borrowing from a 0, adds 10 but lowers nothing          404 - 187 = 227
//   sub.lender-not-lowered   borrowing across 0s, writes 9 over each but never
//                            lowers the digit that lends                             1000 - 1 = 1999
//   sub.smaller-from-larger  in every column takes the smaller digit from the larger 52 - 17 = 45
//   sub.borrow-no-decrement  adds 10 where needed but never lowers the lending digit
//                            (with equal additions: never adds the 1 below)          503 - 278 = 335
//   sub.fact-slip            gets one column's difference one off, all else right    52 - 17 = 36
// Multiplication
//   mul.ones-digit-only      multiplies by the ones digit of the second number only  123 x 45 = 615
//   mul.zero-row-no-shift    leaves out a 0 digit's row without moving the next row
//                            one more place                                          347 x 208 = 9716
//   mul.no-shift             works the partial products right but adds them
//                            unshifted                                               123 x 45 = 1107
//   mul.carry-forgotten      carries right but forgets one carry inside one partial
//                            product, once                                           123 x 45 = 5525
//   mul.carry-not-added      never adds the carries inside a partial product         347 x 6 = 1842
//   mul.carry-added-first    adds the carry to the next digit before multiplying it  347 x 6 = 4282
//   mul.fact-slip            takes one product from its times-table neighbour
//                            (7 x 6 = 48), all else right                            347 x 6 = 2088
// Division
//   div.remainder-left-out   gets the quotient right and leaves the remainder 0      47 : 5 = 9 r 0
//   div.zero-omitted         leaves the zeros out of the quotient                    618 : 6 = 13 r 0
//   div.last-digit-too-small stops with the last quotient digit one too small, the
//                            remainder the divisor or more                           47 : 5 = 8 r 7
//   div.digit-by-digit       divides each dividend digit alone (a one-digit
//                            divisor), never bringing the difference down            975 : 4 = 211 r 1
//
// The order above is the order of naming: where several mistakes give the learner's answer, the
// first is named, the one a teacher names first. A mistake that says exactly where the learner
// went wrong (a carry forgotten once) comes before one that explains the answer more broadly
// (never carrying), taking the smaller digit from the larger (the commonest of all) before never
// lowering the lending digit (52 - 17 = 45 is both), and a slip of one fact comes last.

#include <cstddef>
#include <string_view>
#include <vector>

#include "practice/method.h"
#include "practice/sheet.h"
#include "practice/text.h"

namespace practice {

// How the learner's school subtracts, which only the words depend on: decomposition lowers the
// digit that lends; equal additions adds 10 to the top digit and 1 to the digit below in the
// next column to the left.
enum class TBorrowWords {
    Decomposition,
    EqualAdditions,
};

// A mistake named for a working.
struct TMistake {
    std::string_view id;      // an id of the catalogue, or "" when none explains the answer
    std::size_t step = 0;     // the step of the working where the mistake first shows
    TText heading{};          // where it shows in a column: that column's PlaceHeading;
                              // otherwise none (no source)
    std::vector<TText> words; // one or two sentences with the learner's own digits: what the
                              // learner did and what to do instead. Numbers worked out in a
                              // sentence ("12 - 7 = 5") are arguments written with the sheet's
                              // ASCII signs, spaced, so the window can show and speak them.
};

// The mistake that explains the learner's answer (and, for division, remainder) to `working`,
// in the catalogue's order of naming. The answer is read as decimal digits with blanks before
// and a sign; a division's remainder likewise, and an empty one is not compared. Gives an
// empty id when the working was not worked, the answer is right, does not read, has the wrong
// sign, or when no mistake gives exactly it. Never throws; the working has at most
// kMaxMethodDigits digits an operand, so the time is linear in the texts' lengths.
TMistake NameMistake(const TWorking &working, std::string_view answer, std::string_view remainder = {},
                     TBorrowWords borrowing = TBorrowWords::Decomposition);

// The id of the mistake that explains the answer to the block's problem, as NameMistake names
// it for WorkWritten(type, first, second), or "" (right, unreadable, or explained by none). Never
// throws for any texts; linear in their lengths.
std::string_view MistakeId(TPracticeType type, std::string_view first, std::string_view second,
                           std::string_view answer, std::string_view remainder = {});

} // namespace practice
