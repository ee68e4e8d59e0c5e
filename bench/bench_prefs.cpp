// Preference sets and gets, and atomic file writes, in a temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/FileTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/storage/Storage.h"

namespace {

using Engine::Prefs;
using Engine::Testing::TempFolder;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("show_inter_" + std::to_string(i) + "_12");
    return keys;
}

// Every set changes its value, so each one is a committed write. max_us is the slowest single
// set of the run (at least 1,000 consecutive ones), where a checkpoint would show.
void BM_PrefsSetInt(benchmark::State& state) {
    TempFolder folder;
    Prefs::ResetForTests();
    Prefs::Open(folder / "prefs.sqlite");
    const std::vector<std::string> keys = Keys();
    int value = 0;
    double maxUs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Prefs::SetInt(keys[value & 63], value);
        const auto end = std::chrono::steady_clock::now();
        maxUs = std::max(maxUs, std::chrono::duration<double, std::micro>(end - start).count());
        ++value;
    }
    state.counters["max_us"] = maxUs;
    state.counters["sets"] = static_cast<double>(value);
    Prefs::ResetForTests();
}
BENCHMARK(BM_PrefsSetInt)->MinTime(1.0);

void BM_PrefsGetInt(benchmark::State& state) {
    TempFolder folder;
    Prefs::ResetForTests();
    Prefs::Open(folder / "prefs.sqlite");
    const std::vector<std::string> keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i) Prefs::SetInt(keys[i], static_cast<int>(i));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt(keys[i++ & 63]));
    Prefs::ResetForTests();
}
BENCHMARK(BM_PrefsGetInt);

void BM_AtomicWrite2KB(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder / "game_game_data.txt";
    const std::string bytes(2048, 'a');
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Storage::WriteFileAtomic(path, bytes));
}
BENCHMARK(BM_AtomicWrite2KB);

}  // namespace
