// Cost of one raise of a hub event against a plain loop over std::function (the floor) and against
// a general-purpose signal library. Every handler bumps a counter of its own listener.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "src/core/Events.h"

#ifdef TAVORIN_HAVE_BOOST
#include <boost/signals2.hpp>
#endif

namespace {

struct Listener {
    int calls = 0;
    void OnUpdate() { ++calls; }
};

void BM_EventRaise(benchmark::State& state) {
    using Tavorin::Events;
    Events::ResetForTests();
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (Listener& l : listeners) Events::ApplicationUpdated.Add(&l, &Listener::OnUpdate);
    for (auto _ : state) Events::OnApplicationUpdated();
    benchmark::DoNotOptimize(listeners.data());
    Events::ResetForTests();
}
BENCHMARK(BM_EventRaise)->Arg(10);

void BM_VectorRaise(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void()>> handlers;
    for (Listener& l : listeners) handlers.push_back([&l] { l.OnUpdate(); });
    for (auto _ : state)
        for (const auto& h : handlers) h();
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(BM_VectorRaise)->Arg(10);

#ifdef TAVORIN_HAVE_BOOST
void BM_Signals2Raise(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    boost::signals2::signal<void()> signal;
    for (Listener& l : listeners) signal.connect([&l] { l.OnUpdate(); });
    for (auto _ : state) signal();
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(BM_Signals2Raise)->Arg(10);
#endif

}  // namespace
