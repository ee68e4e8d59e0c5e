#include "engine/platform/web/WebAudio.h"

#include <emscripten.h>

namespace Engine::WebAudio {
namespace {
// Inside the event handler itself: a resume asked for later, from a frame, may be refused.
EM_JS(void, ListenForTouch, (), {
    var resume = function() {
        var context = Module["SDL2"] && Module["SDL2"].audioContext;
        if (context && context.state !== "running") context.resume();
    };
    ["touchend", "mousedown", "keydown"].forEach(function(name) {
        document.addEventListener(name, resume, {capture: true, passive: true});
    });
});
}  // namespace

void ResumeOnTouch() {
    static bool listening = false;
    if (!listening) ListenForTouch();
    listening = true;
}

}  // namespace Engine::WebAudio
