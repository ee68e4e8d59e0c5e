#pragma once
// The game's one random generator; seeded by --seed so runs repeat.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    // The seed a run starts with when --seed is not given.
    static constexpr uint32_t kDefaultSeed = 12345u;

    static void Seed(uint32_t seed) {
        SeedValue() = seed;
        Engine().seed(seed);
    }
    // The seed given last, for subsystems that keep a stream of their own.
    static uint32_t CurrentSeed() { return SeedValue(); }
    // [0, 1)
    static float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine()); }
    // [min, max] for floats.
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }
    // [min, max) for integers; min when the range is empty.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min + 1) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
    }
    static std::mt19937& Engine();

private:
    static uint32_t& SeedValue();
};

}  // namespace Engine
