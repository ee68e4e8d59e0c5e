#pragma once
// The game's one random generator; seeded by --seed so runs repeat.
#include <cstdint>
#include <random>

namespace Engine {

// Draws from a generator that give the same numbers with every standard library: the mapping of
// the generator's output is done here, since each library's distributions map it their own way
// (the browser build's library and the desktop's would otherwise deal different cells for one seed).
// The mappings are the ones the desktop's library uses, so its runs stay as they were.
// [min, max] for integers; max >= min.
int64_t UniformInt(std::mt19937& g, int64_t min, int64_t max);
// [min, max) for floats.
float UniformFloat(std::mt19937& g, float min, float max);
// [0, 1) with a double's precision.
double UniformDouble(std::mt19937& g);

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
    static float Value() { return UniformFloat(Engine(), 0.0f, 1.0f); }
    // [min, max] for floats.
    static float Range(float min, float max) {
        if (max <= min) return min;
        return UniformFloat(Engine(), min, max);
    }
    // [min, max) for integers; min when the range is empty.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min + 1) return min;
        return static_cast<int>(UniformInt(Engine(), min, maxExclusive - 1));
    }
    static std::mt19937& Engine();

private:
    static uint32_t& SeedValue();
};

}  // namespace Engine
