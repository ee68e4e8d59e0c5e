#include "src/devtools/TestAd.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Tavorin::Development {

void TestAd::Awake() {
    Engine::Time::targetFrameRate = 60;
}

void TestAd::RandomNumber() {
    numbers.clear();
    std::string line;
    for (int i = 0; i < kDraws; ++i) {
        random_.seed(static_cast<std::uint32_t>(Engine::UniformInt(random_, 0, kMaxSeed)));
        numbers.push_back(static_cast<int>(Engine::UniformInt(random_, 1, 64)));
        line += (i ? " " : "") + std::to_string(numbers.back());
    }
    Engine::Log::Info(line);
}

}  // namespace Tavorin::Development
