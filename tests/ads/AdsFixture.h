#pragma once
// Game tests of the ads subsystem: the game fixture plus the local ad network (filling every load
// after 0.5 s, ads of 5 s, drawn by nobody), the local remote configuration without a source, the
// ad units and attribution tokens of a test account, and the services driven by the frames.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/ServicesConfig.h"
#include "engine/services/ServicesDriver.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/ads/ShowAdManager.h"
#include "src/progress/InternetTimeManager.h"
#include "support/GameFixture.h"

namespace Tavorin::Testing {

// The local network, with a record of when each load was asked for and a way to deliver any of
// its callbacks by hand (in orders the local network itself never produces).
class TestAdNetwork : public Engine::LocalAdNetwork {
public:
    using LocalAdNetwork::LocalAdNetwork;

    struct LoadCall {
        Engine::AdKind kind;
        double time;
    };
    std::vector<LoadCall> loads;

    void Load(Engine::AdKind kind, const std::string& adUnit) override {
        loads.push_back({kind, Engine::Time::time});
        LocalAdNetwork::Load(kind, adUnit);
    }
    void SetListener(Engine::AdKind kind, Engine::AdListener listener) override {
        listeners[static_cast<size_t>(kind)] = listener;
        LocalAdNetwork::SetListener(kind, std::move(listener));
    }
    const Engine::AdListener& Listener(Engine::AdKind kind) const {
        return listeners[static_cast<size_t>(kind)];
    }

    // Times of the loads of one kind.
    std::vector<double> LoadTimes(Engine::AdKind kind) const {
        std::vector<double> times;
        for (const LoadCall& call : loads)
            if (call.kind == kind) times.push_back(call.time);
        return times;
    }

private:
    Engine::AdListener listeners[3];
};

// The analytics recorder, noting the coin balance held in memory as each event is reported: the
// balance a kill right after that report would leave beside it.
class BalanceAtReport : public Engine::AnalyticsRecorder {
public:
    using AnalyticsRecorder::AnalyticsRecorder;
    void Record(std::string_view service, std::string_view event, Engine::AnalyticsObject fields) override {
        reports.emplace_back(event, Engine::Prefs::GetInt("coin_value"));
        AnalyticsRecorder::Record(service, event, std::move(fields));
    }
    std::vector<int> Balances(std::string_view event) const {
        std::vector<int> balances;
        for (const auto& [name, coins] : reports)
            if (name == event) balances.push_back(coins);
        return balances;
    }

private:
    std::vector<std::pair<std::string, int>> reports;
};

class AdsFixture : public GameFixture {
protected:
    static constexpr const char* kInterstitialUnit = "test-interstitial";
    static constexpr const char* kRewardedUnit = "test-rewarded";
    static constexpr const char* kBannerUnit = "test-banner";

    AdsFixture() {
        Engine::ServicesConfig config;
        config.interstitialAdUnit = kInterstitialUnit;
        config.rewardedAdUnit = kRewardedUnit;
        config.bannerAdUnit = kBannerUnit;
        config.attributionEventTokens = {{"watch_rewarded_5", "rwd005"}, {"watch_rewarded_10", "rwd010"}};
        Engine::ServicesConfig::SetCurrent(config);
        auto ads = std::make_unique<TestAdNetwork>(Engine::LocalAdNetwork::Options{1, 0.5, 5});
        network = ads.get();
        Engine::AdNetwork::Install(std::move(ads));
        auto remote = std::make_unique<Engine::LocalRemoteConfig>();
        remoteConfig = remote.get();
        Engine::RemoteConfig::Install(std::move(remote));
        scene->CreateObject("services")->AddComponent<Engine::ServicesDriver>();
    }

    // Worker threads finished, then one frame: their continuations have run.
    void Settle() {
        Engine::HttpClient::WaitForWorkers();
        RunFrames(1);
    }

    // From now on analytics reports also note the coin balance.
    BalanceAtReport& RecordBalances() {
        auto recorder = std::make_unique<BalanceAtReport>(folder / "analytics.jsonl");
        BalanceAtReport& balances = *recorder;
        Engine::Analytics::Install(std::move(recorder));
        return balances;
    }

    // Analytics lines of a service and event, e.g. Lines("logger", "watch_rewarded_5").
    std::vector<std::string> Lines(const std::string& service, const std::string& event) const {
        std::vector<std::string> found;
        for (const std::string& line : AnalyticsLines())
            if (line.find("\"service\":\"" + service + "\",\"event\":\"" + event + "\"") != std::string::npos)
                found.push_back(line);
        return found;
    }

    TestAdNetwork* network = nullptr;
    Engine::LocalRemoteConfig* remoteConfig = nullptr;
};

}  // namespace Tavorin::Testing
