#pragma once
// A random-number check of a development run: six draws from 1 to 64, each after reseeding with
// a random seed, printed on one line. It draws from a generator of its own, so the game's random
// sequence (fixed by --seed) is the same whether it runs or not.
#include <cstdint>
#include <random>
#include <vector>

#include "src/core/Node.h"

namespace Tavorin::Development {

class TestAd : public Node {
public:
    static constexpr int kDraws = 6;
    static constexpr std::uint32_t kMaxSeed = 999999999;

    std::vector<int> numbers;

    void Awake() override;
    void RandomNumber();

private:
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace Tavorin::Development
