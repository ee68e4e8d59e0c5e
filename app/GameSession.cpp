#include "app/GameSession.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "app/GameApp.h"
#include "app/LifecycleSaver.h"
#include "app/MainScene.h"
#include "app/automation/SceneHost.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/LocalServices.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ServicesDriver.h"
#include "engine/storage/Storage.h"

namespace Tavorin::App {
using Engine::Log;

namespace {
void ApplyPrefs(const Options& o) {
    for (const PrefSetting& p : o.prefs) {
        switch (p.kind) {
            case PrefSetting::Kind::Int: Engine::Prefs::SetInt(p.key, static_cast<int>(p.intValue)); break;
            case PrefSetting::Kind::Float: Engine::Prefs::SetFloat(p.key, static_cast<float>(p.floatValue)); break;
            case PrefSetting::Kind::String: Engine::Prefs::SetString(p.key, p.stringValue); break;
        }
    }
}

// A script's restart: the game has quit as usual; the same command line starts it again as a new
// process on the same data, with the clock where the script left it and the script going on from
// `next`. Preferences the command line set are not written again: they were the first start's.
int StartAgain(const Options& o, size_t next) {
    std::vector<std::string> args;
    for (size_t i = 0; i < o.args.size(); ++i) {
        const std::string& a = o.args[i];
        if (a == "--now" || a == "--script-from" || a == "--set-pref") {
            ++i;
            continue;
        }
        args.push_back(a);
    }
    std::string now = Engine::Clock::FormatIsoUtc(Engine::Clock::LocalNow());
    now.pop_back();  // the local wall clock, not UTC
    args.insert(args.end(), {"--now", now, "--script-from", std::to_string(next)});
    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Log::Info("restarting at command ", next, " with the clock at ", now);
    std::fflush(nullptr);
    execv(self.c_str(), argv.data());
    Log::Error("the game could not start again: ", std::strerror(errno));
    return 2;
}
}  // namespace

GameSession::GameSession(Options options, std::string removeAtEnd)
    : o_(std::move(options)), removeAtEnd_(std::move(removeAtEnd)) {}

std::unique_ptr<GameSession> GameSession::Start(Options options, std::string removeAtEnd) {
    std::unique_ptr<GameSession> session(new GameSession(std::move(options), std::move(removeAtEnd)));
    if (!session->SetUp()) return nullptr;
    return session;
}

GameSession::~GameSession() {
    if (!finished_) ShutDown();
    // The demo round's data folder goes away with the round, however the run ends.
    std::error_code error;
    if (!removeAtEnd_.empty()) std::filesystem::remove_all(removeAtEnd_, error);
}

bool GameSession::SetUp() {
    std::string error;
    if (!Engine::Storage::EnsureDataPath(&error)) {
        Log::Error("the data folder ", Engine::Storage::DataPath(), " cannot be used: ", error);
        return false;
    }
    Engine::Storage::RemoveLeftovers();

    if (!o_.script.empty()) {
        std::string source;
        if (!Engine::Storage::ReadFile(o_.script, source)) {
            Log::Error("cannot read the script ", o_.script);
            return false;
        }
        if (!ParseScript(source, script_, error)) {
            Log::Error(o_.script, ": ", error);
            return false;
        }
    }

    Engine::Random::Seed(o_.seed.value_or(static_cast<unsigned>(std::random_device{}())));
    // A script plays the same way wherever it runs (headless, a window, the page): fixed steps, and
    // results of worker threads at fixed frames, so the same script gives the same run.
    const bool fixed = o_.headless || !o_.script.empty();
    Engine::Time::fixedStep = fixed;
    Engine::Clock::SetManual(fixed);
    Engine::MainThread::SetLockstep(fixed);
    if (!o_.now.empty()) {
        Engine::TimePoint local;
        Engine::Clock::ParseIso(o_.now, local);
        Engine::Clock::SetLocalNow(local);
    }

    Engine::Prefs::Open(Engine::Storage::PathInData("prefs.sqlite"));
    ApplyPrefs(o_);

    Engine::Network::SetOffline(o_.offline);
    Engine::PlatformLanguage::SetOverride(o_.lang);
    Engine::LocalAdNetwork::Options adOptions;
    if (!o_.ads.empty()) Engine::LocalAdNetwork::ParseOptions(o_.ads, adOptions, error);  // checked when parsed
    Engine::LocalServices::Install(Engine::ServicesConfig::Load(), adOptions);

    Engine::PlatformOptions platform;
    platform.headless = o_.headless;
    if (!Engine::Platform::Init(platform)) {
        Log::Error("the platform could not start");
        return false;
    }
    platformUp_ = true;

    scene_ = std::make_unique<Engine::Scene>();
    scene_->render = false;  // drawing is done in Frame, so headless runs draw only screenshots
    Engine::GameObject* app = scene_->CreateObject("app.services");
    app->AddComponent<Engine::ServicesDriver>();
    app->AddComponent<LifecycleSaver>();
    BuildMainScene(*scene_, o_);
    host_ = std::make_unique<SceneHost>(*scene_, CurrentStateName);
    if (!o_.script.empty()) {
        runner_ = std::make_unique<ScriptRunner>(script_, *scene_, *host_, o_.screenshots);
        runner_->CheckLook(o_.checkLook);
        runner_->StartAt(o_.scriptFrom);
    }
    started_ = last_ = std::chrono::steady_clock::now();
    return true;
}

bool GameSession::Frame() {
    if (!over_) over_ = !Step();
    return !over_;
}

bool GameSession::Step() {
    if (finished_ || (o_.frames >= 0 && frame_ >= o_.frames)) return false;
    ++frame_;
    bool touchArrived = false;
    if (runner_ && Engine::Platform::TouchesInFlight()) {
        // The script's touch is on its way through the browser: the game stands still until it is
        // back, so it meets the touch at the same frame as it does on the desktop.
        if (!Engine::Platform::PumpEvents(*scene_)) return false;
        if (Engine::Platform::TouchesInFlight()) return true;
        touchArrived = true;  // this frame plays the step that sent it
    }
    if (runner_ && !touchArrived) {
        ScriptRunner::Result r = runner_->Frame();
        if (r == ScriptRunner::Result::Failed) {
            Log::Error("script failed at ", runner_->failure());
            std::fprintf(stderr, "FAILED %s\n", runner_->failure().c_str());
            status_ = 1;
            return false;
        }
        if (r == ScriptRunner::Result::Restart) {
            restartAt_ = runner_->Next();
            runner_.reset();
            return false;
        }
        if (r != ScriptRunner::Result::Running) {
            Log::Info("script finished");
            runner_.reset();
            return false;
        }
    }
    const auto updateStart = std::chrono::steady_clock::now();
    float dt = Engine::Time::kFixedStep;
    if (!Engine::Time::fixedStep) {
        dt = std::min(0.1f, std::chrono::duration<float>(updateStart - last_).count());
        last_ = updateStart;
    }
    if (!Engine::Platform::Frame(*scene_, dt)) return false;
    if (!firstScreen_ && CurrentStateName() != "None") {
        firstScreen_ = true;
        // Marks the end of the start-up for whoever measures it (the page's load time); no time of its
        // own, so that the same script gives the same log.
        Log::Info("tavorin-ready: the first screen (", CurrentStateName(), ") is up");
    }
    const double update = std::chrono::duration<double>(std::chrono::steady_clock::now() - updateStart).count();
    if (!o_.headless) Engine::Platform::RenderFrame(*scene_);
    Engine::FrameTimes times = Engine::Platform::TakeRenderTimes();  // screenshots too
    times.update = update;
    if (o_.stats) stats_.Add(times);
    return true;
}

int GameSession::Finish() {
    if (finished_) return status_;
    // A screenshot of the script's last frame still counts.
    if (Engine::FrameTimes rest = Engine::Platform::TakeRenderTimes(); o_.stats && rest.drawn) stats_.Add(rest);
    // Cut off by --frames or a closed window: what the script still had to check was never checked.
    if (runner_ && status_ == 0) {
        Log::Error("script not finished: stopped at ", runner_->Position());
        std::fprintf(stderr, "NOT FINISHED %s\n", runner_->Position().c_str());
        status_ = kScriptNotFinished;
    }
    scene_->BroadcastApplicationQuit();
    if (o_.stats)
        std::fputs(
            stats_.Summary(std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count()).c_str(),
            stdout);
    ShutDown();
    if (restartAt_) return StartAgain(o_, *restartAt_);
    return status_;
}

void GameSession::Hidden(bool hidden) {
    if (scene_ && !finished_) Engine::Platform::SetBackground(*scene_, hidden);
}

void GameSession::ShutDown() {
    finished_ = true;
    runner_.reset();
    host_.reset();
    scene_.reset();
    Engine::HttpClient::WaitForWorkers();
    Engine::Prefs::Close();
    if (platformUp_) Engine::Platform::Shutdown();
    platformUp_ = false;
}

}  // namespace Tavorin::App
