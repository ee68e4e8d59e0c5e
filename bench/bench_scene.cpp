// Cost of clearing a scene: every object is destroyed and every behaviour unregistered, so the time
// per object should not grow with the size of the scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace {

struct Behaviour : Engine::Component {
    void Update() override {}
};

void BM_SceneClear(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Engine::Scene>();
        for (int i = 0; i < count; ++i) {
            std::string name = "o";
            name += std::to_string(i);
            scene->CreateObject(name)->AddComponent<Behaviour>();
        }
        state.ResumeTiming();
        scene->Clear();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneClear)->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
