#pragma once
// Plays an automation script through the real input path, one step per frame.
#include <string>

#include "app/automation/Script.h"
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Tavorin::App {

// What the runner needs from the running game.
class AutomationHost {
public:
    virtual ~AutomationHost() = default;
    virtual std::string CurrentState() = 0;
    // Screen point (pixels, origin bottom left) at the centre of an object; false when it has none.
    virtual bool ScreenPointOf(Engine::GameObject* object, Engine::Vector2& out) = 0;
    // Visible text of an object (its label or text node).
    virtual std::string TextOf(Engine::GameObject* object) = 0;
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    // The app goes to the background for this long, then returns.
    virtual void Pause(double seconds) = 0;
};

class ScriptRunner {
public:
    // Restart: the game is to quit and start again as a new process, the script going on from Next().
    enum class Result { Running, Passed, Failed, Quit, Restart };

    ScriptRunner(Script script, Engine::Scene& scene, AutomationHost& host, std::string screenshotDir);
    // Checks the look of the screen at every screenshot and at the end of every wait.
    void CheckLook(bool on) { checkLook_ = on; }
    // Call once a frame before the scene's tick: queues this frame's input, checks expectations.
    Result Frame();
    // The failing line and why, once Frame returned Failed.
    const std::string& failure() const { return failure_; }
    // "line 12: wait 1" for the command being played.
    std::string Position() const;
    // The command to play next (after a restart, the new process starts there).
    size_t Next() const { return pc_; }
    void StartAt(size_t command) { pc_ = command; }

private:
    bool Fail(const std::string& why);
    // True when the look check is off or finds nothing.
    bool LookIsTidy();
    // Runs the current command; true when it is finished and the next may start this frame.
    bool Step(const struct ScriptCommand& cmd);
    bool Expect(const ScriptCommand& cmd);
    bool Check(const std::vector<std::string>& args, std::string& why);
    bool AnalyticsHas(const std::vector<std::string>& pairs, std::string& why);
    Engine::GameObject* ActiveObject(const std::string& path, std::string& why);
    bool PointFor(const std::string& target, Engine::Vector2& out);
    void Press(Engine::Vector2 p);
    void Move(Engine::Vector2 p);
    void Release(Engine::Vector2 p);

    Script script_;
    Engine::Scene& scene_;
    AutomationHost& host_;
    std::string screenshotDir_;
    size_t pc_ = 0;
    int phase_ = 0;  // progress within the current command
    double startTime_ = 0;
    Engine::Vector2 from_, to_;
    std::string failure_;
    bool failed_ = false;
    bool checkLook_ = false;
};

}  // namespace Tavorin::App
