/*
 * Holds one 64-bit Mersenne Twister that every function here shares, reseeds it from the clocks or
 * a given value, and draws uniform decimal digits.
 */
#include "practice/random.h"

#include <chrono>
#include <random>

namespace practice {

namespace {
std::mt19937_64 &Generator()
{
    // Unseeded until Randomize or RandSeed runs, it starts from the engine's default seed.
    static std::mt19937_64 generator;
    return generator;
}
} // namespace

void Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(ticks) << 1));
}

void RandSeed(std::uint64_t seed) { Generator().seed(seed); }

int RandomDigit()
{
    // Rejection sampling keeps the ten digits exactly uniform.
    constexpr std::uint64_t limit = UINT64_MAX - UINT64_MAX % 10;
    std::uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(draw % 10);
}

} // namespace practice
