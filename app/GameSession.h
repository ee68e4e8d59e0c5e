#pragma once
// One run of the game, stepped a frame at a time by the platform's main loop: the scene, the
// automation runner and the frame figures, from the first frame to the shutdown.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/automation/Script.h"
#include "engine/core/FrameStats.h"
#include "engine/platform/MainLoop.h"

namespace Engine {
class Scene;
}

namespace Tavorin::App {

class SceneHost;
class ScriptRunner;

class GameSession : public Engine::LoopBody {
public:
    // Opens the data folder, the preferences, the services and the platform, and builds the main
    // scene. Null, after logging why, on a set-up error. `removeAtEnd` is a scratch data folder
    // that goes away with the run.
    static std::unique_ptr<GameSession> Start(Options options, std::string removeAtEnd = {});
    ~GameSession() override;

    bool Frame() override;
    int Finish() override;
    void Hidden(bool hidden) override;

private:
    explicit GameSession(Options options, std::string removeAtEnd);
    bool SetUp();
    // The frame itself; false when the run is over.
    bool Step();
    void ShutDown();

    Options o_;
    std::string removeAtEnd_;
    Script script_;
    std::unique_ptr<Engine::Scene> scene_;
    std::unique_ptr<SceneHost> host_;
    std::unique_ptr<ScriptRunner> runner_;
    Engine::FrameStats stats_;
    std::chrono::steady_clock::time_point started_, last_;
    long frame_ = 0;
    int status_ = 0;
    std::optional<size_t> restartAt_;  // a script's restart: the command the new process starts at
    bool platformUp_ = false;
    bool firstScreen_ = false;  // the first game state has been entered
    bool over_ = false;      // a frame has said so: no more frames
    bool finished_ = false;  // shut down
};

}  // namespace Tavorin::App
