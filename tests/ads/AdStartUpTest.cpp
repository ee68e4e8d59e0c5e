/*
 * Drives the ad manager from OnGameStart to the hand-over that hides the loading screen and enters
 * the first game state. The dependency check answers on a worker thread and later callbacks are
 * posted to the main thread, so tests call Settle, or run frames, before looking at the result. A
 * scripted remote configuration stages silent, failing and throttled services that the fixture's
 * local one is not set up for. The common thread is that start-up must finish once, with the
 * defaults if need be, whatever the service does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "engine/core/MainThread.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AdManager.h"
#include "src/core/StatesManager.h"

namespace Tavorin::Managers {
namespace {

using Engine::FetchFailure;
using Engine::FetchInfo;
using Engine::FetchOutcome;
using Engine::FetchStatus;
using Engine::LogLevel;

// A remote configuration that answers the dependency check and fetches as the test says, or
// not at all.
class ScriptedRemoteConfig : public Engine::RemoteConfig {
public:
    // When false, the dependency callback is never called, which is how a silent service is
    // staged.
    bool answersDependencies = true;
    std::optional<FetchInfo> fetchAnswer;  // none: the fetch never completes
    std::vector<double> fetchCacheSeconds;
    int activations = 0;

    // Answers from a worker thread, so the manager's callback is exercised off the main thread.
    void CheckDependencies(std::function<void(Engine::DependencyStatus)> onWorker) override {
        if (answersDependencies)
            Engine::HttpClient::RunAsync([onWorker] { onWorker(Engine::DependencyStatus::Available); });
    }
    // The completion is posted and not called here, so the caller returns before its continuation
    // runs.
    void SetDefaults(Engine::ConfigValues values, std::function<void()> done) override {
        defaults = std::move(values);
        if (done) Engine::MainThread::Post(std::move(done));
    }
    // The request is recorded before the answer is looked at, so a fetch that never completes
    // still shows up in fetchCacheSeconds.
    void Fetch(double cacheSeconds, std::function<void(const FetchInfo&)> done) override {
        fetchCacheSeconds.push_back(cacheSeconds);
        // The answer is copied into the task, since the task runs later and must not depend on
        // fetchAnswer staying as it is.
        if (fetchAnswer) Engine::MainThread::Post([done, info = *fetchAnswer] { done(info); });
    }
    // Reports success each time; the count is what lets a test tell whether fetched values were
    // activated.
    void Activate(std::function<void(bool)> done) override {
        ++activations;
        if (done) Engine::MainThread::Post([done] { done(true); });
    }
    FetchInfo LastFetch() const override { return fetchAnswer.value_or(FetchInfo{}); }
    // Serves the defaults alone: a scripted fetch carries a status but no values, so activation
    // does not change what is read here.
    std::optional<Engine::ConfigValue> GetValue(std::string_view key) const override {
        auto it = defaults.find(key);
        return it == defaults.end() ? std::nullopt : std::optional(it->second);
    }

private:
    Engine::ConfigValues defaults;
};

// Lets the fetch cases below write their times as ISO text inside the parameter list.
Engine::TimePoint At(const char* iso) {
    Engine::TimePoint t;
    Engine::Clock::ParseIso(iso, t);
    return t;
}

class AdStartUpTest : public Testing::AdsFixture {
protected:
    AdStartUpTest() {
        loading = scene->CreateUIObject("ads.loading");
        // Hidden at first, so a visible loading screen later proves that OnGameStart showed it.
        loading->SetActive(false);
        manager = scene->CreateObject("ad.manager")->AddComponent<AdManager>();
        manager->loading = loading->AddComponent<Node>();
    }

    // Swaps in the scripted configuration and has to run before OnGameStart. Ownership goes to
    // Install, so the returned pointer is good only while that configuration stays installed. The
    // fixture's remoteConfig is cleared because it pointed at the one just replaced.
    ScriptedRemoteConfig* Script() {
        auto remote = std::make_unique<ScriptedRemoteConfig>();
        ScriptedRemoteConfig* raw = remote.get();
        Engine::RemoteConfig::Install(std::move(remote));
        remoteConfig = nullptr;
        return raw;
    }

    Engine::GameObject* loading = nullptr;
    AdManager* manager = nullptr;
};

// A stored level of 0 leads to the Creator state and level 3 to Room. Each round puts the state
// back to None and builds a new manager, because the state is static and would otherwise carry the
// first round's result into the second.
TEST_F(AdStartUpTest, ANewPlayerStartsInTheLaboratoryAReturningOneInTheGarden) {
    for (int level : {0, 3}) {
        Engine::Prefs::SetInt("current_level", level);
        StatesManager::ResetForTests();
        scene->DestroyImmediate(manager->gameObject());
        manager = scene->CreateObject("ad.manager")->AddComponent<AdManager>();
        // The loading object outlives the manager, so its existing Node is fetched here instead of
        // adding another.
        manager->loading = loading->GetComponent<Node>();

        manager->OnGameStart();
        EXPECT_TRUE(loading->activeSelf());
        // OnGameStart returns with the state untouched; the change comes once the worker's answer
        // has been handled in a frame.
        EXPECT_EQ(StatesManager::currentState, State::None);
        Settle();
        EXPECT_EQ(StatesManager::currentState, level == 0 ? State::Creator : State::Room);
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_TRUE(manager->IsInitialized());
    }
    EXPECT_DOUBLE_EQ(remoteConfig->GetDouble("Config_Timebreak_Interstitial_Show"), 30.0);
    EXPECT_DOUBLE_EQ(remoteConfig->GetDouble("Config_Timebreak_Interstitial_Show_Normal"), 30.0);
    EXPECT_EQ(remoteConfig->GetLong("Config_ShowInter_MergeScreen"), 0);
    EXPECT_EQ(remoteConfig->GetLong("Config_ShowBanner_MergeScreen"), 1);
    // Fetch and activation finish through posted tasks, so their log lines may come frames after
    // the hand-over.
    RunFrames(2);
    EXPECT_TRUE(log.Has(LogLevel::Info, {"RemoteConfig configured are ready!"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, {"Deactive"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, {"Fetch completed successfully!"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, {"Remote data loaded and ready (last fetch time 2026-12-29T10:00:"}))
        << log.All();
    // Two managers have started by now, yet the progression service is initialised a single time.
    EXPECT_EQ(Lines("progression", "initialize").size(), 1u);
}

// The dependency check answers but the fetch does not, so reaching Creator shows that the
// hand-over hangs on the first and not on the second.
TEST_F(AdStartUpTest, StartUpDoesNotWaitForTheFetchAndHandsOverOnce) {
    ScriptedRemoteConfig* remote = Script();  // the fetch never answers
    manager->OnGameStart();
    Settle();
    EXPECT_EQ(StatesManager::currentState, State::Creator);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(remote->fetchCacheSeconds, std::vector<double>{0});  // always asks the source

    // The time-out that guards a silent service finds the hand-over done.
    RunSeconds(AdManager::kRemoteConfigTimeout + 1);
    // The hand-over starts the normal interstitial cooldown, so its start line stands in for a
    // count of hand-overs; a second one from the time-out would make it 2.
    size_t starts = 0;
    for (const auto& [level, line] : log.lines)
        starts += line.find("Start adsIntCooldownInt") != std::string::npos;
    EXPECT_EQ(starts, 1u);
    // The time-out warns when it has to step in, so no warning means that it found nothing to do.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.All();
}

// One scripted fetch result with the log lines it must produce and the number of activations it
// must cause.
struct FetchCase {
    const char* name;
    FetchInfo info;
    std::vector<const char*> lines;
    int activations;
};

class FetchOutcomeTest : public AdStartUpTest, public testing::WithParamInterface<FetchCase> {};

// Whatever the fetch reports, the game ends up in the same state; the outcome shows in the log and
// in whether values are activated.
TEST_P(FetchOutcomeTest, OnlyLogs) {
    const FetchCase& c = GetParam();
    ScriptedRemoteConfig* remote = Script();
    remote->fetchAnswer = c.info;
    manager->OnGameStart();
    Settle();
    RunFrames(2);
    for (const char* line : c.lines)
        EXPECT_TRUE(log.Has(LogLevel::Info, {line})) << line << "\n" << log.All();
    EXPECT_EQ(remote->activations, c.activations);
    EXPECT_EQ(StatesManager::currentState, State::Creator);
    // A previous state of None shows that Creator was entered directly, with no other state in
    // between.
    EXPECT_EQ(StatesManager::previousState, State::None);
    EXPECT_FALSE(loading->activeSelf());
    // Failed fetches are logged at info level, so even the faulted cases must leave no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The outcome decides the first expected line, and the status with the failure reason decides the
// second. Pending shows why both matter: its outcome is Completed, but without a Success status
// nothing is activated. Success gives the last fetch time and Throttled the end of the throttling,
// both repeated in the expected text.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchOutcomeTest,
    testing::Values(FetchCase{"Success",
                              {FetchOutcome::Completed,
                               FetchStatus::Success,
                               FetchFailure::None,
                               At("2026-12-29T09:59:00"),
                               {}},
                              {"Fetch completed successfully!",
                               "Remote data loaded and ready (last fetch time 2026-12-29T09:59:00.000Z)."},
                              1},
                    FetchCase{"Canceled",
                              {FetchOutcome::Canceled, FetchStatus::Failure, FetchFailure::None, {}, {}},
                              {"Fetch canceled."},
                              0},
                    FetchCase{"Failed",
                              {FetchOutcome::Faulted, FetchStatus::Failure, FetchFailure::Error, {}, {}},
                              {"Fetch encountered an error.", "Fetch failed for unknown reason"},
                              0},
                    FetchCase{
                        "Throttled",
                        {FetchOutcome::Faulted,
                         FetchStatus::Failure,
                         FetchFailure::Throttled,
                         {},
                         At("2026-12-29T10:05:00")},
                        {"Fetch encountered an error.", "Fetch throttled until 2026-12-29T10:05:00.000Z"},
                        0},
                    FetchCase{"Pending",
                              {FetchOutcome::Completed, FetchStatus::Pending, FetchFailure::None, {}, {}},
                              {"Fetch completed successfully!", "Latest Fetch call still pending."},
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the fixture's local configuration, whose dependency status can be set. The check does
// answer here, so the game starts after one Settle and does not wait for the time-out.
TEST_F(AdStartUpTest, MissingDependenciesAreAnErrorAndTheGameStartsWithTheDefaults) {
    remoteConfig->SetDependencyStatus(Engine::DependencyStatus::Unavailable);
    manager->OnGameStart();
    Settle();
    EXPECT_TRUE(log.Has(LogLevel::Error, {"RemoteConfig", "Unavailable"})) << log.All();
    EXPECT_FALSE(log.Has(LogLevel::Info, {"RemoteConfig configured are ready!"}));
    EXPECT_EQ(StatesManager::currentState, State::Creator);
    EXPECT_FALSE(loading->activeSelf());
}

// The two checks lie 0.1 s before and 0.1 s after the time-out: loading must still be showing at
// the first and gone at the second. The warning tells this start apart from a normal one.
TEST_F(AdStartUpTest, ASilentServiceHoldsStartUpOnlyUntilTheTimeOut) {
    Script()->answersDependencies = false;
    manager->OnGameStart();
    RunSeconds(AdManager::kRemoteConfigTimeout - 0.1);
    EXPECT_EQ(StatesManager::currentState, State::None);
    EXPECT_TRUE(loading->activeSelf());
    RunSeconds(0.2);
    EXPECT_EQ(StatesManager::currentState, State::Creator);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"did not answer"})) << log.All();
}

// Going to the background reports nothing and coming back reports one activation, so two pause and
// resume pairs give two lines. The first resume also finds the social service initialised,
// although OnGameStart was never called.
TEST_F(AdStartUpTest, EveryResumeReportsAnAppActivation) {
    manager->OnApplicationPause(true);
    EXPECT_TRUE(Lines("social", "app_activation").empty());
    manager->OnApplicationPause(false);
    EXPECT_TRUE(SocialActivation::IsInitialized());
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(false);
    EXPECT_EQ(Lines("social", "app_activation").size(), 2u);
}

}  // namespace
}  // namespace Tavorin::Managers
