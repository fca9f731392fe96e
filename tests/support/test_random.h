// The tests' own generator (SplitMix64), so a failing case replays anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace belvorix::testing {

class Alea {
public:
    explicit Alea(std::uint64_t graine) : s_(graine) {}
    std::uint64_t Suivant()
    {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0..n-1
    std::size_t Sous(std::size_t n) { return static_cast<std::size_t>(Suivant() % n); }
    // a..b
    int Entre(int a, int b) { return a + static_cast<int>(Sous(static_cast<std::size_t>(b - a + 1))); }
    // True once in `sur` draws.
    bool Pile(int sur) { return Sous(static_cast<std::size_t>(sur)) == 0; }
    template <class T>
    const T& Un(const std::vector<T>& v) { return v[Sous(v.size())]; }

private:
    std::uint64_t s_;
};

} // namespace belvorix::testing
