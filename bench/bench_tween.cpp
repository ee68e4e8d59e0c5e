// Cost of the tween system per frame: many running float tweens, and the life of a short sequence.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One frame of `range(0)` running float tweens (long, looping, so none ends while measured).
void BM_TweenUpdate(benchmark::State& state) {
    TweenManager::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count);
    for (int i = 0; i < count; ++i)
        Tween::To(&values[i], 1.0f, 10.0f + i * 0.001f).SetLoops(-1, LoopType::Yoyo);
    TweenManager::Update(kFrame, kFrame);  // starts them
    for (auto _ : state) {
        TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_tween"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    TweenManager::Reset();
}
BENCHMARK(BM_TweenUpdate)->Arg(10000);

// Build a three-step sequence with a callback and play it to its end at 60 frames a second.
void BM_SequenceBuildAndRun(benchmark::State& state) {
    TweenManager::Reset();
    float x = 0;
    int calls = 0;
    for (auto _ : state) {
        x = 0;
        SequenceHandle s = Tween::Sequence()
                               .Append(Tween::To(&x, 1.0f, 0.1f).SetEase(Ease::OutBack))
                               .AppendInterval(0.05f)
                               .AppendCallback([&calls] { ++calls; });
        while (s.IsActive()) TweenManager::Update(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(calls);
    TweenManager::Reset();
}
BENCHMARK(BM_SequenceBuildAndRun);

}  // namespace
