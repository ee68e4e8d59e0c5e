/*
 * Turns raw generator output into ranges with its own arithmetic and keeps the game's shared
 * generator and its seed. The number of draws is part of the result: a float takes one, a double
 * two and an integer sometimes more, so changing that shifts all later values of a seeded run.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/TestReset.h"

namespace Engine {

int64_t UniformInt(std::mt19937& g, int64_t min, int64_t max) {
    // Subtracted as unsigned because the signed difference could overflow.
    const uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    if (span >= 0xFFFFFFFFull) return min + static_cast<int64_t>(g());  // the generator's whole range
    // Multiply and shift, redrawing the few values that would make some results likelier.
    const uint32_t range = static_cast<uint32_t>(span) + 1;
    // The high 32 bits are the result, from 0 to range - 1. With range 6, a draw of 3000000000
    // gives 18000000000, whose high part is 4.
    uint64_t product = static_cast<uint64_t>(g()) * range;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < range) {
        // This is 2^32 modulo range: for 6 it is 4, so low parts 0 to 3 are redrawn.
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<uint64_t>(g()) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return min + static_cast<int64_t>(product >> 32);
}

float UniformFloat(std::mt19937& g, float min, float max) {
    float unit = static_cast<float>(g()) / 4294967296.0f;
    if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);  // a draw near the top rounds up to 1
    return unit * (max - min) + min;
}

double UniformDouble(std::mt19937& g) {
    // Separate statements fix the order: the first draw is the low half, the second the high half.
    const double low = static_cast<double>(g());
    const double unit = (low + static_cast<double>(g()) * 4294967296.0) / 18446744073709551616.0;
    return unit >= 1.0 ? std::nextafter(1.0, 0.0) : unit;
}

std::mt19937& Random::Engine() {
    static std::mt19937 gen(kDefaultSeed);
    return gen;
}

uint32_t& Random::SeedValue() {
    static uint32_t seed = kDefaultSeed;
    return seed;
}

namespace {
const TestReset testReset{"Engine::Random", [] { Random::Seed(Random::kDefaultSeed); }};
}  // namespace

}  // namespace Engine
