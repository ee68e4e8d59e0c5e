#pragma once
// The base of game tests: a fresh scene with every process-wide piece of state reset around it
// (ResetProcessState, before and after the test).
//
//   class RoomTest : public Tavorin::Testing::GameFixture {};
//   TEST_F(RoomTest, ...) { auto* o = scene->CreateUIObject("room"); ...; RunFrames(2); }
//
// Each test gets: fixed-step time (Time::kFixedStep a frame, the manual clock
// advancing with it) starting at kNow local time (UTC, no offset); an empty temporary data folder
// (also where analytics.jsonl is written); empty preferences in memory; an empty hub; the
// game-state machine and every static manager that start-up initialises reset; the local outside
// services; no tweens; no queued main-thread work; English as the platform language; no pending
// raw input on a 750 x 1334 screen; the real assets folder; and `log`, a capture of every log line.
// What it changes is reset once its scene is gone.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Tests of this fixture use these headers without naming them.
#include "engine/FileTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/RemoteConfig.h"
#include "engine/storage/Storage.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/core/Strings.h"
#include "src/lab/LevelManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/InternetTimeManager.h"
#include "src/settings/SoundsManager.h"
#include "support/ProcessState.h"

namespace Tavorin::Testing {

class GameFixture : public ::testing::Test {
protected:
    // Tuesday 29 December 2026, 10:00 local time.
    static constexpr const char* kNow = "2026-12-29T10:00:00";

    GameFixture() {
        ResetProcessState();
        Engine::Storage::SetDataPath(folder.path);
        Engine::Time::fixedStep = true;
        Engine::Clock::SetManual(true);
        Engine::Clock::SetLocalOffsetSeconds(0);
        Engine::TimePoint now;
        Engine::Clock::ParseIso(kNow, now);
        Engine::Clock::SetLocalNow(now);
        Engine::PlatformLanguage::SetOverride("English");
        Engine::Analytics::Install(std::make_unique<Engine::AnalyticsRecorder>(folder / "analytics.jsonl"));
        scene = std::make_unique<Engine::Scene>();
        scene->render = false;
    }

    ~GameFixture() override {
        // Workers may still reach into the scene; its components remove their handlers while the
        // hub and the installed services are still there.
        Engine::HttpClient::WaitForWorkers();
        scene.reset();
        ResetProcessState();
    }

    // Runs whole frames of Time::kFixedStep.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) scene->Tick(Engine::Time::kFixedStep);
    }
    // Runs frames until at least `seconds` of game time have passed.
    void RunSeconds(double seconds) {
        const double end = Engine::Time::time + seconds - 1e-6;
        while (Engine::Time::time < end) scene->Tick(Engine::Time::kFixedStep);
    }

    // The lines of analytics.jsonl so far.
    std::vector<std::string> AnalyticsLines() const {
        std::vector<std::string> lines;
        std::ifstream in(folder / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    Engine::Testing::LogCapture log;
    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::Scene> scene;
};

}  // namespace Tavorin::Testing
