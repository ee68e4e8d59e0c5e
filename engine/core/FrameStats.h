#pragma once
// The frame figures of a run (--stats): how long each frame's update, draw and present took,
// summarised at quit as median, 95th and 99th percentile, with the process's peak memory.
#include <string>
#include <vector>

namespace Engine {

struct FrameTimes {
    double update = 0;   // seconds: input, the scene's update, routines, tweens, physics
    double draw = 0;     // building and rasterising the picture (0 when nothing was drawn)
    double present = 0;  // handing the picture to the screen
    bool drawn = false;
};

class FrameStats {
public:
    void Add(const FrameTimes& frame) { frames_.push_back(frame); }
    size_t Count() const { return frames_.size(); }
    // A few lines of plain text; `wallSeconds` is the run's length, for the frame rate.
    std::string Summary(double wallSeconds) const;

    // Nearest-rank percentile (0 < p <= 100) of `values`; 0 for none.
    static double Percentile(std::vector<double> values, double p);
    // Peak resident memory of the process in bytes, 0 where unknown.
    static long long PeakMemoryBytes();

private:
    std::vector<FrameTimes> frames_;
};

}  // namespace Engine
