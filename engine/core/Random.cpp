#include "engine/core/Random.h"

#include "engine/core/TestReset.h"

namespace Engine {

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
