#pragma once

#include <cmath>
#include <cstdint>

// Every picture must come out byte-identical on each run, so all randomness
// goes through this fixed-seed generator instead of <random>.
inline std::uint64_t mix64(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t next()
    {
        state_ += 0x9E3779B97F4A7C15ull;
        return mix64(state_);
    }
    double uniform() { return double(next() >> 11) * 0x1.0p-53; } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// Smooth value noise in [-1, 1]: random values on an integer lattice,
// blended with a smoothstep so smudges and wood grain have no visible seams.
inline double latticeValue(long x, long y, std::uint64_t seed)
{
    const std::uint64_t h = mix64(seed ^ mix64(std::uint64_t(x) * 0x1F1F1F1Full + std::uint64_t(y)));
    return double(h >> 11) * 0x1.0p-52 - 1.0;
}

inline double valueNoise(double x, double y, std::uint64_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const long ix = long(fx), iy = long(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double top = latticeValue(ix, iy, seed) * (1 - tx) + latticeValue(ix + 1, iy, seed) * tx;
    const double bottom = latticeValue(ix, iy + 1, seed) * (1 - tx) + latticeValue(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}
