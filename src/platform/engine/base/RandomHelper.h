#pragma once

#include <cstdint>

namespace ax {

/// The Mersenne Twister that the whole program shares. It exists from its first use, so globals may draw from it
/// while they are constructed, and every draw is safe from any thread.
class RandomHelper
{
public:
    /// Stands for the shared generator wherever a uniform random bit generator is wanted.
    struct Engine
    {
        using result_type = uint32_t;
        static constexpr uint32_t min() { return 0; }
        static constexpr uint32_t max() { return UINT32_MAX; }

        uint32_t operator()() const;
        void seed(uint32_t value) const;
    };

    static Engine getEngine() { return {}; }

    /// Uniform over both ends and what lies between, whichever end is the greater.
    static int random_int(int from, int to);
    /// Uniform from `from` up to `to`.
    static float random_real(float from, float to);
    /// One of 0 to count - 1; 0 when there is nothing to choose from.
    static int randomIndex(int count);
};

} // namespace ax
