/*
 * Boils the recorded frame times down to a text table of percentiles, with the frame rate and peak
 * memory around it. Summary converts seconds to milliseconds and passes each column to Percentile.
 */
#include "engine/core/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

// Takes its own copy because nth_element reorders it.
double FrameStats::Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    const size_t rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
    // Ranks start at 1, and the clamp keeps the subtraction from going below 0. For 10 values, p
    // 50 picks the 5th smallest and p 95 rounds 9.5 up to the 10th.
    const size_t at = std::clamp<size_t>(rank, 1, values.size()) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

long long FrameStats::PeakMemoryBytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<long long>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

std::string FrameStats::Summary(double wallSeconds) const {
    const size_t drawn = static_cast<size_t>(std::count_if(frames_.begin(), frames_.end(),
                                                           [](const FrameTimes& f) { return f.drawn; }));
    char line[160];
    std::string out;
    std::snprintf(line, sizeof line, "frames: %zu in %.1f s (%.1f a second), %zu drawn\n", frames_.size(),
                  wallSeconds, wallSeconds > 0 ? static_cast<double>(frames_.size()) / wallSeconds : 0.0,
                  drawn);
    out += line;
    out += "frame time (ms)   median      p95      p99\n";
    // Each row ranks its figures separately, so the total's median need not equal the sum of the
    // medians below it. Frames that were not drawn count too.
    auto row = [&](const char* name, auto part) {
        std::vector<double> ms;
        ms.reserve(frames_.size());
        for (const FrameTimes& f : frames_) ms.push_back(part(f) * 1000);
        std::snprintf(line, sizeof line, "  %-13s %8.2f %8.2f %8.2f\n", name, Percentile(ms, 50),
                      Percentile(ms, 95), Percentile(ms, 99));
        out += line;
    };
    row("total", [](const FrameTimes& f) { return f.update + f.draw + f.present; });
    row("update", [](const FrameTimes& f) { return f.update; });
    row("draw", [](const FrameTimes& f) { return f.draw; });
    row("present", [](const FrameTimes& f) { return f.present; });
    std::snprintf(line, sizeof line, "peak memory: %.1f MB\n", static_cast<double>(PeakMemoryBytes()) / 1e6);
    out += line;
    return out;
}

}  // namespace Engine
