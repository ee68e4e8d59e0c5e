#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/LifecycleSaver.h"
#include "app/MainScene.h"
#include "app/automation/SceneHost.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameStats.h"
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
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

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

// The demo round's data folder goes away with the round, however the run ends.
struct RemovedAtExit {
    std::string folder;
    ~RemovedAtExit() {
        std::error_code error;
        if (!folder.empty()) std::filesystem::remove_all(folder, error);
    }
};

// Without a display and without a script, the game plays its demo round into a fresh folder
// (never the player's own saves). False when no such folder can be made.
bool UseDemoRound(Options& o, RemovedAtExit& made) {
    o.headless = true;
    o.script = Engine::Assets::Root() + "/Scripts/demo.script";
    if (o.screenshots.empty()) o.screenshots = "tavorin-screenshots";
    if (!o.seed) o.seed = 1;  // the round's moves are written for one layout of the cells
    Log::Info("no display: playing the demo round, screenshots go to ", o.screenshots);
    if (!o.dataDir.empty()) return true;
    std::error_code error;
    std::string folder = (std::filesystem::temp_directory_path(error) / "tavorin-demo-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) {
        Log::Error("the demo round cannot make a temporary data folder in ", folder);
        return false;
    }
    o.dataDir = made.folder = folder;
    Log::Info("the demo round keeps its data in ", folder, " until it ends");
    return true;
}
}  // namespace

int RunGame(Options o) {
    if (!o.logFile.empty() && !Log::SetFile(o.logFile)) {
        std::fprintf(stderr, "cannot write the log file %s\n", o.logFile.c_str());
        return 2;
    }
    if (!o.assetsDir.empty()) Engine::Assets::SetRoot(o.assetsDir);
    RemovedAtExit demoFolder;
    if (!o.headless && o.script.empty() && !HasDisplay() && !UseDemoRound(o, demoFolder)) return 2;
    if (!o.headless && !HasDisplay()) o.headless = true;

    if (!o.dataDir.empty()) Engine::Storage::SetDataPath(o.dataDir);
    std::string error;
    if (!Engine::Storage::EnsureDataPath(&error)) {
        Log::Error("the data folder ", Engine::Storage::DataPath(), " cannot be used: ", error);
        return 2;
    }
    Engine::Storage::RemoveLeftovers();

    Script script;
    if (!o.script.empty()) {
        std::string source;
        if (!Engine::Storage::ReadFile(o.script, source)) {
            Log::Error("cannot read the script ", o.script);
            return 2;
        }
        if (!ParseScript(source, script, error)) {
            Log::Error(o.script, ": ", error);
            return 2;
        }
    }

    Engine::Random::Seed(o.seed.value_or(static_cast<unsigned>(std::random_device{}())));
    Engine::Time::fixedStep = o.headless;
    Engine::Clock::SetManual(o.headless);
    // Results of worker threads arrive at fixed frames, so the same script gives the same run.
    Engine::MainThread::SetLockstep(o.headless);
    if (!o.now.empty()) {
        Engine::TimePoint local;
        Engine::Clock::ParseIso(o.now, local);
        Engine::Clock::SetLocalNow(local);
    }

    Engine::Prefs::Open(Engine::Storage::PathInData("prefs.sqlite"));
    ApplyPrefs(o);

    Engine::Network::SetOffline(o.offline);
    Engine::PlatformLanguage::SetOverride(o.lang);
    Engine::LocalAdNetwork::Options adOptions;
    if (!o.ads.empty()) Engine::LocalAdNetwork::ParseOptions(o.ads, adOptions, error);  // checked when parsed
    Engine::LocalServices::Install(Engine::ServicesConfig::Load(), adOptions);

    Engine::PlatformOptions platform;
    platform.headless = o.headless;
    if (!Engine::Platform::Init(platform)) {
        Log::Error("the platform could not start");
        return 2;
    }

    int status = 0;
    std::optional<size_t> restartAt;
    {
        Engine::Scene scene;
        scene.render = false;  // drawing is done below, so headless runs draw only screenshots
        Engine::GameObject* app = scene.CreateObject("app.services");
        app->AddComponent<Engine::ServicesDriver>();
        app->AddComponent<LifecycleSaver>();
        BuildMainScene(scene, o);
        SceneHost host(scene, CurrentStateName);
        std::unique_ptr<ScriptRunner> runner;
        if (!o.script.empty()) {
            runner = std::make_unique<ScriptRunner>(script, scene, host, o.screenshots);
            runner->CheckLook(o.checkLook);
            runner->StartAt(o.scriptFrom);
        }

        Engine::FrameStats stats;
        const auto started = std::chrono::steady_clock::now();
        auto last = started;
        for (long frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
            if (runner) {
                ScriptRunner::Result r = runner->Frame();
                if (r == ScriptRunner::Result::Failed) {
                    Log::Error("script failed at ", runner->failure());
                    std::fprintf(stderr, "FAILED %s\n", runner->failure().c_str());
                    status = 1;
                    break;
                }
                if (r == ScriptRunner::Result::Restart) {
                    restartAt = runner->Next();
                    runner.reset();
                    break;
                }
                if (r != ScriptRunner::Result::Running) {
                    Log::Info("script finished");
                    runner.reset();
                    break;
                }
            }
            const auto updateStart = std::chrono::steady_clock::now();
            float dt = Engine::Time::kFixedStep;
            if (!o.headless) {
                dt = std::min(0.1f, std::chrono::duration<float>(updateStart - last).count());
                last = updateStart;
            }
            if (!Engine::Platform::Frame(scene, dt)) break;
            const double update =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - updateStart).count();
            if (!o.headless) Engine::Platform::RenderFrame(scene);
            Engine::FrameTimes times = Engine::Platform::TakeRenderTimes();  // screenshots too
            times.update = update;
            if (o.stats) stats.Add(times);
            if (!o.headless) Engine::Platform::WaitForNextFrame(Engine::Time::targetFrameRate);
        }
        // A screenshot of the script's last frame still counts.
        if (Engine::FrameTimes rest = Engine::Platform::TakeRenderTimes(); o.stats && rest.drawn) stats.Add(rest);
        // Cut off by --frames or a closed window: what the script still had to check was never checked.
        if (runner && status == 0) {
            Log::Error("script not finished: stopped at ", runner->Position());
            std::fprintf(stderr, "NOT FINISHED %s\n", runner->Position().c_str());
            status = kScriptNotFinished;
        }
        scene.BroadcastApplicationQuit();
        if (o.stats)
            std::fputs(stats.Summary(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count())
                           .c_str(),
                       stdout);
    }
    Engine::HttpClient::WaitForWorkers();
    Engine::Prefs::Close();
    Engine::Platform::Shutdown();
    if (restartAt) return StartAgain(o, *restartAt);
    return status;
}

}  // namespace Tavorin::App
