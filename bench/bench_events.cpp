// Cost of one raise of a hub event against a plain loop over std::function (the floor) and against
// a general-purpose signal library. Every handler bumps a counter of its own listener. The Member
// pair subscribes through a member-function pointer, as the game's components do; that costs one
// more indirect call per handler on either side.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "src/core/Events.h"

#ifdef TAVORIN_HAVE_BOOST
#include <boost/signals2.hpp>
#endif

namespace {

using Tavorin::Events;

struct Listener {
    int calls = 0;
    void OnUpdate() { ++calls; }
};

std::vector<Listener> Listeners(const benchmark::State& state) {
    return std::vector<Listener>(static_cast<size_t>(state.range(0)));
}

void BM_EventRaise(benchmark::State& state) {
    Events::ResetForTests();
    std::vector<Listener> listeners = Listeners(state);
    for (Listener& l : listeners) (void)Events::ApplicationUpdated.Add([&l] { l.OnUpdate(); });
    for (auto _ : state) Events::OnApplicationUpdated();
    benchmark::DoNotOptimize(listeners.data());
    Events::ResetForTests();
}
BENCHMARK(BM_EventRaise)->Arg(10);

void BM_VectorRaise(benchmark::State& state) {
    std::vector<Listener> listeners = Listeners(state);
    std::vector<std::function<void()>> handlers;
    for (Listener& l : listeners) handlers.push_back([&l] { l.OnUpdate(); });
    for (auto _ : state)
        for (const auto& h : handlers) h();
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(BM_VectorRaise)->Arg(10);

void BM_EventRaiseMember(benchmark::State& state) {
    Events::ResetForTests();
    std::vector<Listener> listeners = Listeners(state);
    for (Listener& l : listeners) Events::ApplicationUpdated.Add(&l, &Listener::OnUpdate);
    for (auto _ : state) Events::OnApplicationUpdated();
    benchmark::DoNotOptimize(listeners.data());
    Events::ResetForTests();
}
BENCHMARK(BM_EventRaiseMember)->Arg(10);

void BM_VectorRaiseMember(benchmark::State& state) {
    std::vector<Listener> listeners = Listeners(state);
    std::vector<std::function<void()>> handlers;
    for (Listener& l : listeners) handlers.emplace_back(std::bind_front(&Listener::OnUpdate, &l));
    for (auto _ : state)
        for (const auto& h : handlers) h();
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(BM_VectorRaiseMember)->Arg(10);

#ifdef TAVORIN_HAVE_BOOST
void BM_Signals2Raise(benchmark::State& state) {
    std::vector<Listener> listeners = Listeners(state);
    boost::signals2::signal<void()> signal;
    for (Listener& l : listeners) signal.connect([&l] { l.OnUpdate(); });
    for (auto _ : state) signal();
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(BM_Signals2Raise)->Arg(10);
#endif

}  // namespace
