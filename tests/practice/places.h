#pragma once
// Plain arithmetic on the places of a number, for the tests that work the mistakes apart from the
// written method.

#include <cstddef>
#include <cstdint>
#include <vector>

// 10 to the power `place`.
inline std::uint64_t Power(int place)
{
    std::uint64_t p = 1;
    while (place-- > 0)
        p *= 10;
    return p;
}

// The digits of n, the ones first.
inline std::vector<int> Places(std::uint64_t n)
{
    std::vector<int> d;
    do {
        d.push_back(static_cast<int>(n % 10));
        n /= 10;
    } while (n > 0);
    return d;
}

// The digit at place c, 0 past the front.
inline int Place(const std::vector<int> &d, int c)
{
    return c < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(c)] : 0;
}
