#pragma once
// The analytics services that the reporting code calls directly (the publisher's suite goes
// through AnalyticsController): progressions and ad events, the general event logger, the
// attribution service and the social network's app activations. Each hands its event to the
// analytics recorder at once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tavorin {

class ProgressionAnalytics {
public:
    ProgressionAnalytics() = delete;

    enum class Status { Start, Complete, Fail, Undefined };
    enum class AdAction { Show, RewardReceived };

    static void Initialize();
    static bool IsInitialized();

    // progression02 is left out of the line when empty, score when not given.
    static void Progression(Status status, std::string_view progression01,
                            std::string_view progression02 = {}, std::optional<int> score = std::nullopt);
    // A rewarded-video ad event: asked for (Show) or granted (RewardReceived).
    static void RewardedVideoEvent(AdAction action, std::string_view network, std::string_view placement);

    // "level 004" for current level 3: the level number plus one, at least three digits.
    static std::string LevelProgression(int currentLevel);

    static void ResetForTests();
};

class EventLogger {
public:
    EventLogger() = delete;

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view parameter, int value);
};

class AttributionService {
public:
    AttributionService() = delete;

    // An event by its token; surrounding spaces are ignored, a token that is not 6 characters
    // long is logged and dropped.
    static void TrackEvent(std::string_view token);
    // An event by its name in the attribution account's configuration; a name without a token
    // is logged and dropped.
    static void TrackNamedEvent(std::string_view eventName);
    // Revenue in USD of one ad impression.
    static void TrackAdRevenue(std::string_view source, double revenue, std::string_view network,
                               std::string_view adUnit, std::string_view placement);
};

class SocialActivation {
public:
    SocialActivation() = delete;

    // `onInitialized` runs once the SDK is up (at once locally).
    static void Initialize(const std::function<void()>& onInitialized);
    static bool IsInitialized();
    static void ActivateApp();

    static void ResetForTests();
};

}  // namespace Tavorin
