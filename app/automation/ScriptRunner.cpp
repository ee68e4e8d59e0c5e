/*
 * Plays a parsed script against the running scene, a slice per call of Frame. Frame hands the
 * current command to Step, which pushes input, moves the clock or tests a condition, and reports
 * whether the command is finished. A command that spans several frames keeps its progress in
 * phase_, startTime_, from_ and to_, and phase_ goes back to 0 before the next one begins.
 * Conditions go through Check, shared by `expect` and `waituntil`. Any failure goes through Fail,
 * which stops the script for good.
 */
#include "app/automation/ScriptRunner.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/automation/LookCheck.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/RawInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/storage/Storage.h"
#include "src/core/Strings.h"

namespace Tavorin::App {
using Engine::Vector2;

namespace {
constexpr int kPointer = 0;  // scripts drive the mouse pointer

// Accepts the string only if strtod reads it to the end; this is what tells the coordinates
// "120,300" from an object path.
bool ToDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0';
}
bool ToLong(const std::string& s, long& out) {
    char* end = nullptr;
    out = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0';
}
bool ToBool(const std::string& s, bool& out) {
    if (s == "true") return out = true, true;
    if (s == "false") return out = false, true;
    return false;
}
}  // namespace

ScriptRunner::ScriptRunner(Script script, Engine::Scene& scene, AutomationHost& host, std::string screenshotDir)
    : script_(std::move(script)), scene_(scene), host_(host), screenshotDir_(std::move(screenshotDir)) {}

std::string ScriptRunner::Position() const {
    if (pc_ >= script_.commands.size()) return "the end";
    const ScriptCommand& cmd = script_.commands[pc_];
    return "line " + std::to_string(cmd.line) + ": " + cmd.text;
}

// Takes the position from pc_, so it must be called before the script moves past the failing
// command. It returns false so that callers can fail and leave in one statement.
bool ScriptRunner::Fail(const std::string& why) {
    failure_ = Position() + "  (" + why + ")";
    failed_ = true;
    return false;
}

namespace {
// "{KEY}" stands for the text of KEY in the language of the run, so that one script holds in
// every language.
std::string Localized(const std::string& expected) {
    std::string out;
    size_t i = 0;
    while (i < expected.size()) {
        // An opening brace without a closing one ends the search and stays in the text as written.
        // "Level {KEY}!" becomes "Level ", the text of KEY, and "!"; the inserted text is not
        // searched for braces again.
        const size_t open = expected.find('{', i), close = expected.find('}', open);
        if (open == std::string::npos || close == std::string::npos) break;
        out += expected.substr(i, open - i) + Strings::Get(expected.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return out + expected.substr(std::min(i, expected.size()));
}
}  // namespace

// Passes at once when look checking is off. A false result has already failed the script, so
// callers need not add a reason.
bool ScriptRunner::LookIsTidy() {
    if (!checkLook_) return true;
    const std::vector<std::string> faults = LookFaults(scene_);
    if (faults.empty()) return true;
    for (const std::string& fault : faults) Engine::Log::Error("look: ", fault);
    // The log gets every fault, the failure message just the first: three faults end in "(and 2
    // more)".
    return Fail("look: " + faults.front() + (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : ""));
}

// Runs as many commands as finish at once, so a row of `expect` lines is tested within a single
// frame. It returns Running at the first command that needs more time.
ScriptRunner::Result ScriptRunner::Frame() {
    if (failed_) return Result::Failed;
    while (pc_ < script_.commands.size()) {
        const ScriptCommand& cmd = script_.commands[pc_];
        if (cmd.verb == "quit") return Result::Quit;
        if (cmd.verb == "restart") {
            // Moves on before returning, so the next call continues after the restart line instead
            // of asking for another restart.
            ++pc_;
            return Result::Restart;
        }
        bool done = Step(cmd);
        // Step returns false both for "not finished" and for "failed", so the flag has to be
        // looked at before `done`.
        if (failed_) return Result::Failed;
        if (!done) return Result::Running;
        ++pc_;
        phase_ = 0;
    }
    return Result::Passed;
}

// Keeps a missing object and an inactive one apart in `why`, so the failure tells a wrong path
// from a screen that is not open.
Engine::GameObject* ScriptRunner::ActiveObject(const std::string& path, std::string& why) {
    Engine::GameObject* o = scene_.Find(path);
    if (!o) {
        why = "no object at " + path;
        return nullptr;
    }
    if (!o->activeInHierarchy()) {
        why = path + " is not active";
        return nullptr;
    }
    return o;
}

// A target is either "x,y" in screen coordinates or an object path. Unless both sides of the first
// comma are numbers, the whole string is taken as a path.
bool ScriptRunner::PointFor(const std::string& target, Vector2& out) {
    size_t comma = target.find(',');
    double x, y;
    if (comma != std::string::npos && ToDouble(target.substr(0, comma), x) && ToDouble(target.substr(comma + 1), y)) {
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }
    std::string why;
    Engine::GameObject* o = ActiveObject(target, why);
    if (!o) return Fail(why);
    if (!host_.ScreenPointOf(o, out)) return Fail(target + " has no place on screen");
    return true;
}

void ScriptRunner::Press(Vector2 p) { Engine::RawInput::PushPointer({kPointer, Engine::PointerPhase::Down, p}); }
void ScriptRunner::Move(Vector2 p) { Engine::RawInput::PushPointer({kPointer, Engine::PointerPhase::Move, p}); }
void ScriptRunner::Release(Vector2 p) { Engine::RawInput::PushPointer({kPointer, Engine::PointerPhase::Up, p}); }

// Called again with the same command until it returns true. Anything to be done once, such as
// pressing or setting a deadline, therefore sits behind phase_ == 0.
bool ScriptRunner::Step(const ScriptCommand& cmd) {
    const auto& a = cmd.args;
    const std::string& v = cmd.verb;
    double seconds = 0;
    long count = 0;
    // Here startTime_ holds the end of the wait: 2 seconds begun at time 10 store 12. The small
    // tolerance keeps rounding in the summed frame times from costing an extra frame.
    auto startTimer = [&](double s) {
        if (phase_ == 0) {
            startTime_ = Engine::Time::time + s;
            phase_ = 1;
        }
        return Engine::Time::time + 1e-6 >= startTime_;
    };

    if (v == "wait") {
        if (!ToDouble(a[0], seconds)) return Fail("wait expects seconds");
        // The look is checked only when the time is up, so a screen still moving during the wait
        // raises no fault.
        return startTimer(seconds) && LookIsTidy();
    }
    if (v == "waitframes") {
        if (!ToLong(a[0], count)) return Fail("waitframes expects a number");
        if (phase_ == 0) {
            // startTime_ holds a frame number here: `waitframes 3` begun in frame 100 ends in
            // frame 103.
            startTime_ = static_cast<double>(Engine::Time::frameCount + count);
            phase_ = 1;
        }
        return Engine::Time::frameCount >= static_cast<long>(startTime_);
    }
    if (v == "waituntil") {
        // waituntil state Room 20 | waituntil active PATH true 20
        if (!ToDouble(a.back(), seconds)) return Fail("waituntil expects a timeout in seconds last");
        std::vector<std::string> check(a.begin(), a.end() - 1);
        if (phase_ == 0) {
            startTime_ = Engine::Time::time + seconds;
            phase_ = 1;
        }
        std::string why;
        // The condition is tried before the timeout, so one that comes true in the very last frame
        // still passes, and a timeout of 0 gets one try.
        if (Check(check, why)) return true;
        // Check fails the script itself when the condition is malformed; leaving here keeps that
        // message from being replaced by a timeout.
        if (failed_) return false;
        if (Engine::Time::time >= startTime_) return Fail("timed out: " + why);
        return false;
    }
    if (v == "tap" || v == "tapxy") {
        if (phase_ == 0) {
            if (v == "tapxy") {
                double x, y;
                if (!ToDouble(a[0], x) || !ToDouble(a[1], y)) return Fail("tapxy expects two numbers");
                from_ = {static_cast<float>(x), static_cast<float>(y)};
            } else if (!PointFor(a[0], from_)) {
                return false;
            }
            // Down and up go out in separate calls of Frame. The point is kept in from_, so the
            // release lands where the press did even if the object has moved or gone.
            Press(from_);
            phase_ = 1;
            return false;
        }
        Release(from_);
        return true;
    }
    if (v == "press") {
        if (!PointFor(a[0], from_)) return false;
        // The pointer stays down when this command ends; a later `release` lifts it, at its own
        // target.
        Press(from_);
        return true;
    }
    if (v == "release") {
        if (!PointFor(a[0], from_)) return false;
        Release(from_);
        return true;
    }
    if (v == "hold") {
        if (!ToDouble(a[1], seconds)) return Fail("hold expects seconds");
        if (phase_ == 0) {
            // The object is located once, at the press. The pointer does not follow it during the
            // hold.
            if (!PointFor(a[0], from_)) return false;
            Press(from_);
            startTime_ = Engine::Time::time + seconds;
            phase_ = 1;
            return false;
        }
        if (Engine::Time::time + 1e-6 < startTime_) return false;
        Release(from_);
        return true;
    }
    if (v == "drag") {
        if (!ToDouble(a[2], seconds)) return Fail("drag expects seconds");
        if (phase_ == 0) {
            if (!PointFor(a[0], from_) || !PointFor(a[1], to_)) return false;
            Press(from_);
            startTime_ = Engine::Time::time;
            phase_ = 1;
            return false;
        }
        // The share of the way covered: 0.5 seconds into a 2 second drag gives 0.25. A drag of 0
        // seconds counts as arrived, which avoids dividing by zero.
        double t = seconds > 0 ? (Engine::Time::time - startTime_) / seconds : 1.0;
        if (t < 1.0) {
            Move(Vector2::Lerp(from_, to_, static_cast<float>(t)));
            return false;
        }
        // The last step on the way usually stops short of the target, so one frame is spent
        // exactly on it before the release.
        if (phase_ == 1) {
            Move(to_);
            phase_ = 2;
            return false;
        }
        Release(to_);
        return true;
    }
    if (v == "touches") {
        // N fingers touch down together across the middle of the screen and lift a frame later.
        if (!ToLong(a[0], count) || count < 1 || count > 10) return Fail("touches expects 1 to 10 fingers");
        const Vector2 size = Engine::RawInput::screenSize;
        for (long i = 0; i < count; ++i) {
            // Spreads the fingers evenly: three on a screen 1200 wide land at 300, 600 and 900.
            // Their ids start at 1, apart from the mouse pointer's 0, and the second pass must
            // repeat the same ids to lift them.
            const Vector2 at{size.x * (i + 1) / (count + 1), size.y / 2};
            Engine::RawInput::PushPointer(
                {static_cast<int>(i + 1), phase_ == 0 ? Engine::PointerPhase::Down : Engine::PointerPhase::Up, at});
        }
        if (phase_ == 0) {
            phase_ = 1;
            return false;
        }
        return true;
    }
    if (v == "key") {
        if (phase_ == 0) {
            // Held for one frame, like a tap, so that down and up are not pushed together.
            Engine::RawInput::PushKey({a[0], true});
            phase_ = 1;
            return false;
        }
        Engine::RawInput::PushKey({a[0], false});
        return true;
    }
    if (v == "pause") {
        // Time away cannot be negative, unlike `advance-clock`, which may also turn the clock
        // back.
        if (!ToDouble(a[0], seconds) || seconds < 0) return Fail("pause expects seconds");
        if (!Engine::Clock::CanAdvance(seconds)) return Fail("the clock cannot go that far");
        host_.Pause(seconds);
        return true;
    }
    if (v == "advance-clock") {
        if (!ToDouble(a[0], seconds)) return Fail("advance-clock expects seconds");
        if (!Engine::Clock::CanAdvance(seconds)) return Fail("the clock cannot go that far");
        Engine::Clock::Advance(seconds);
        return true;
    }
    if (v == "screenshot") {
        // Comes before the folder test, so the look is checked even in runs that save no pictures.
        if (!LookIsTidy()) return false;
        if (screenshotDir_.empty()) {
            Engine::Log::Info("screenshot ", a[0], " skipped: no --screenshots folder");
            return true;
        }
        std::error_code ec;
        // An error here is not reported by itself; if the folder cannot be made, the failed save
        // below stops the script.
        std::filesystem::create_directories(screenshotDir_, ec);
        std::string path = screenshotDir_ + "/" + a[0] + ".png";
        if (!host_.SaveScreenshot(path)) return Fail("could not write " + path);
        return true;
    }
    if (v == "expect") return Expect(cmd);
    return Fail("unknown command");
}

bool ScriptRunner::Expect(const ScriptCommand& cmd) {
    std::string why;
    if (Check(cmd.args, why)) return true;
    // Check may have failed the script already with a more exact reason, which a second Fail would
    // overwrite.
    if (!failed_) Fail(why);
    return false;
}

// Some line of analytics.jsonl has every KEY=VALUE pair among its top-level fields (a value that
// is not a string compares as its JSON text: mission_id=3, is_tutorial=false).
bool ScriptRunner::AnalyticsHas(const std::vector<std::string>& pairs, std::string& why) {
    std::string content;
    if (!Engine::Storage::ReadFile(Engine::Storage::PathInData("analytics.jsonl"), content)) {
        why = "analytics.jsonl does not exist";
        return false;
    }
    std::string wanted;
    for (const std::string& pair : pairs) {
        // Also guarantees that the search below finds a "=" in each pair.
        if (pair.find('=') == std::string::npos) return Fail("expect analytics KEY=VALUE ...");
        wanted += (wanted.empty() ? "" : ", ") + pair;
    }
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that is not valid JSON gives a discarded value, which is no
        // object and is skipped.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object()) continue;
        const bool all = std::all_of(pairs.begin(), pairs.end(), [&](const std::string& pair) {
            const size_t eq = pair.find('=');
            const auto field = event.find(pair.substr(0, eq));
            if (field == event.end()) return false;
            // The pair is split at its first "=", so the value may contain more of them. A field
            // holding the string "3" and one holding the number 3 both match KEY=3.
            return (field->is_string() ? field->get<std::string>() : field->dump()) == pair.substr(eq + 1);
        });
        if (all) return true;
    }
    why = "no analytics line has " + wanted;
    return false;
}

// True when the condition holds; otherwise `why` says what was seen.
bool ScriptRunner::Check(const std::vector<std::string>& a, std::string& why) {
    // Needs at least one entry, which the parser's argument counts ensure. The number of entries
    // is part of most matches below, so `state` with a word too many ends as an unknown
    // expectation.
    const std::string& what = a[0];
    if (what == "state" && a.size() == 2) {
        std::string state = host_.CurrentState();
        why = "state is " + state;
        return state == a[1];
    }
    if (what == "active" && a.size() == 3) {
        bool want;
        if (!ToBool(a[2], want)) return Fail("expect active PATH true|false");
        // A missing object is no inactive one: a renamed screen must not pass unnoticed.
        Engine::GameObject* o = scene_.Find(a[1]);
        if (!o) {
            why = a[1] + " does not exist";
            return false;
        }
        bool active = o->activeInHierarchy();
        why = a[1] + (active ? " is active" : " is not active");
        return active == want;
    }
    if (what == "absent" && a.size() == 2) {
        why = a[1] + " exists";
        // An object that exists but is inactive is not absent; `active PATH false` is the test for
        // that.
        return scene_.Find(a[1]) == nullptr;
    }
    if (what == "text" && a.size() == 3) {
        Engine::GameObject* o = scene_.Find(a[1]);
        if (!o) {
            why = "no object at " + a[1];
            return false;
        }
        std::string text = host_.TextOf(o);
        why = "text is \"" + text + "\"";
        return text == Localized(a[2]);
    }
    if (what == "pref" && a.size() == 3) {
        const std::string& key = a[1];
        long l;
        double d;
        if (!Engine::Prefs::HasKey(key)) {
            why = key + " is not set";
            return false;
        }
        // The script does not say how the value was stored, so it is tried as a whole number, a
        // fraction and a string in turn. The default differs from the wanted value, so that
        // falling back to it is no match: for 5 it is 6.
        if (ToLong(a[2], l) && Engine::Prefs::GetInt(key, static_cast<int>(l) + 1) == l) return true;
        // Compared with a tolerance because a float such as 0.1 differs slightly from the same
        // number read as a double.
        if (ToDouble(a[2], d) && std::abs(Engine::Prefs::GetFloat(key, static_cast<float>(d) + 1) - d) < 1e-4)
            return true;
        // The default marks "no string here", in which case the message shows the number forms
        // instead.
        std::string s = Engine::Prefs::GetString(key, "\x01");
        if (s == a[2]) return true;
        why = key + " is " +
              (s != "\x01" ? "\"" + s + "\"" : std::to_string(Engine::Prefs::GetInt(key)) + " / " +
                                                     std::to_string(Engine::Prefs::GetFloat(key)));
        return false;
    }
    if (what == "file" && a.size() == 3) {
        std::string content;
        if (!Engine::Storage::ReadFile(Engine::Storage::PathInData(a[1]), content)) {
            why = a[1] + " does not exist";
            return false;
        }
        why = a[1] + " holds \"" + content + "\"";
        // The whole content must match, including a line break at the end.
        return content == a[2];
    }
    if (what == "nofile" && a.size() == 2) {
        why = a[1] + " exists";
        return !Engine::Storage::Exists(Engine::Storage::PathInData(a[1]));
    }
    if (what == "analytics") return AnalyticsHas({a.begin() + 1, a.end()}, why);
    // Fails outright instead of filling `why`, so a mistyped `waituntil` stops at once rather than
    // running to its timeout.
    return Fail("unknown expectation");
}

}  // namespace Tavorin::App
