#pragma once
// The program's one pseudo-random generator. It is seeded once, when the main window is created;
// nothing but dealing draws from it.

#include <cstdint>

namespace practice {

// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value, so that tests can repeat a deal.
void RandSeed(std::uint64_t seed);
// A digit 0..9, drawn uniformly.
int RandomDigit();

} // namespace practice
