// Cost of recording one analytics event: one write(2) of the line, against the same with the line
// made durable on disk (fdatasync) each time. The recorder writes per event and syncs only when the
// app goes to the background.
#include <benchmark/benchmark.h>

#include "engine/FileTestSupport.h"
#include "engine/services/AnalyticsRecorder.h"

namespace {

using Engine::AnalyticsArray;
using Engine::AnalyticsObject;
using Engine::AnalyticsRecorder;

const AnalyticsObject& CollectFields() {
    static const AnalyticsObject fields = {
        {"placement", "merge3_claim_x3"},
        {"reward",
         AnalyticsObject{{"name", "Coin Rewarded"},
                         {"items", AnalyticsArray{}},
                         {"currencies", AnalyticsArray{AnalyticsObject{
                                            {"name", "coin"}, {"type", "coin"}, {"amount", 600}}}}}}};
    return fields;
}

void BM_AnalyticsRecord(benchmark::State& state) {
    Engine::Testing::TempFolder folder;
    AnalyticsRecorder recorder(folder / "analytics.jsonl");
    for (auto _ : state) recorder.Record("suite", "rewarded_video_collect", CollectFields());
}
BENCHMARK(BM_AnalyticsRecord);

void BM_AnalyticsRecordAndSync(benchmark::State& state) {
    Engine::Testing::TempFolder folder;
    AnalyticsRecorder recorder(folder / "analytics.jsonl");
    for (auto _ : state) {
        recorder.Record("suite", "rewarded_video_collect", CollectFields());
        recorder.Sync();
    }
}
BENCHMARK(BM_AnalyticsRecordAndSync);

}  // namespace
