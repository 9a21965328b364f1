// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pseudo-random generator: small, fast and seedable, so that a fixed seed
// gives a fixed sequence of deals (tests) and the clock gives a new one each run.
#pragma once

#include <cstdint>

namespace quillmoor {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    // splitmix64 spreads any seed, zero included, over the whole state.
    void Seed(std::uint64_t seed) {
        for (auto &word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    // xoshiro256**.
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 45);
        return result;
    }

    // Uniform in 0..n-1 for n >= 1, without modulo bias (multiply and reject).
    std::uint32_t Below(std::uint32_t n) {
        std::uint64_t m = std::uint64_t(std::uint32_t(Next() >> 32)) * n;
        if (std::uint32_t(m) < n) {
            const std::uint32_t threshold = std::uint32_t(-n) % n;
            while (std::uint32_t(m) < threshold) m = std::uint64_t(std::uint32_t(Next() >> 32)) * n;
        }
        return std::uint32_t(m >> 32);
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4]{};
};

}  // namespace quillmoor
