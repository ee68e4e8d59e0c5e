/*
 * Counts the touches handed to the page's hook: Send adds one, Arrived takes one off, and InFlight
 * tells whether some are still out, dropping them all once the wait is over.
 */
#include "engine/platform/web/WebTouch.h"

#include <emscripten.h>

#include <chrono>

#include "engine/core/Log.h"

namespace Engine::WebTouch {
namespace {
constexpr double kGiveUpSeconds = 5;

int inFlight = 0;
std::chrono::steady_clock::time_point sentAt;

EM_JS(int, CallHook, (const char* phase, float x, float y), {
    if (typeof Module["tavorinTouch"] !== "function") return 0;
    Module["tavorinTouch"](UTF8ToString(phase), x, y);
    return 1;
});
}  // namespace

bool Send(PointerPhase phase, float x, float y) {
    const char* name = phase == PointerPhase::Down ? "start" : phase == PointerPhase::Move ? "move" : "end";
    if (!CallHook(name, x, y)) return false;
    ++inFlight;
    sentAt = std::chrono::steady_clock::now();
    return true;
}

void Arrived() {
    // An arrival with nothing in flight is ignored: a negative count would slip past InFlight's
    // test for 0.
    if (inFlight > 0) --inFlight;
}

bool InFlight() {
    if (inFlight == 0) return false;
    // Timed from the latest Send, so each new touch extends the wait for earlier ones.
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - sentAt).count() < kGiveUpSeconds) return true;
    Log::Warning("automation: ", inFlight, " touch(es) sent to the page never came back; is its test driver there?");
    inFlight = 0;
    return false;
}

}  // namespace Engine::WebTouch
