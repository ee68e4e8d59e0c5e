#pragma once
// The analytics services of the game (the publisher's suite, progression, the event logger,
// attribution, the social network) report through one recorder. A line of analytics.jsonl:
// {"seq":12,"time":"2026-12-29T10:00:00.000Z","service":"suite","event":"game_start",...fields}
#include <memory>
#include <string_view>

#include "engine/services/AnalyticsValue.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

class Analytics : public ServiceSlot<Analytics> {
public:
    virtual ~Analytics() = default;
    // Main thread. Fields named seq, time, service or event are dropped (logged).
    virtual void Record(std::string_view service, std::string_view event, AnalyticsObject fields = {}) = 0;

    // An AnalyticsRecorder on analytics.jsonl of the data folder, without upload.
    static std::unique_ptr<Analytics> CreateLocal();
};

}  // namespace Engine
