/*
 * Sets the target frame rate on waking and, on request, refills a list with draws and logs it.
 */
#include "src/devtools/TestAd.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tavorin::Development {

void TestAd::Awake() {
    Engine::Time::targetFrameRate = 60;
}

void TestAd::RandomNumber() {
    numbers.clear();
    std::string line;
    for (int i = 0; i < kDraws; ++i) {
        // The new seed is drawn before the generator is reseeded, so each round follows from the
        // last.
        random_.seed(std::uniform_int_distribution<std::uint32_t>(0, kMaxSeed)(random_));
        numbers.push_back(std::uniform_int_distribution<int>(1, 64)(random_));
        line += (i ? " " : "") + std::to_string(numbers.back());
    }
    Engine::Log::Info(line);
}

}  // namespace Tavorin::Development
