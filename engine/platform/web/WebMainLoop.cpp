// The browser's side of the main loop: the saved games in IndexedDB, the page's animation frames,
// and the page going out of sight or away.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/storage/DurableSync.h"

namespace Engine {
namespace {

struct Run {
    std::function<std::unique_ptr<LoopBody>()> start;
    std::unique_ptr<LoopBody> body;
    bool ended = false;
};
Run& R() {
    static Run r;
    return r;
}

void Exit(int status) {
    std::printf("TAVORIN EXIT %d\n", status);
    std::fflush(stdout);
    DurableSync::FlushNow([status] { emscripten_force_exit(status); });
}

void End() {
    Run& r = R();
    if (r.ended) return;
    r.ended = true;
    emscripten_cancel_main_loop();
    const int status = r.body ? r.body->Finish() : 2;
    r.body.reset();
    Exit(status);
}

void OneFrame() {
    Run& r = R();
    if (!r.body || r.ended) return;
    if (!r.body->Frame()) return End();
    DurableSync::Pump();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    Run& r = R();
    if (!r.body || r.ended) return EM_FALSE;
    r.body->Hidden(event->hidden);
    if (event->hidden) DurableSync::FlushNow();
    return EM_FALSE;
}

// A closed tab or a reload: the game quits as it does on the desktop, and the last changes go to
// storage while the page still can.
const char* OnUnload(int, const void*, void*) {
    End();
    return nullptr;  // no question to the player
}

// Copies the folder to IndexedDB; the browser calls TavorinCopyEnded with the outcome.
EM_JS(void, CopyToStorage, (), {
    FS.syncfs(false, function(error) {
        if (error) console.error("tavorin: saving to the browser's storage failed: " + error);
        _TavorinCopyEnded(error ? 0 : 1);
    });
});

// Mounts the browser's storage at the folder and reads what it holds into it, then calls
// TavorinStorageReady.
EM_JS(void, MountStorage, (const char* folder), {
    var path = UTF8ToString(folder);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        console.error("tavorin: cannot mount the browser's storage at " + path + ": " + error);
        _TavorinStorageReady(0);
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) console.error("tavorin: reading the browser's storage failed: " + error);
        _TavorinStorageReady(error ? 0 : 1);
    });
});

std::function<void(bool)> copyDone;

}  // namespace
}  // namespace Engine

extern "C" EMSCRIPTEN_KEEPALIVE void TavorinCopyEnded(int ok) {
    auto done = std::exchange(Engine::copyDone, {});
    if (done) done(ok != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void TavorinStorageReady(int ok) {
    using namespace Engine;
    Run& r = R();
    if (ok)
        DurableSync::SetCopier([](std::function<void(bool)> done) {
            copyDone = std::move(done);
            CopyToStorage();
        });
    else
        Log::Error("saved games: the browser's storage cannot be used; this visit's progress is kept in memory only");
    r.body = r.start();
    if (!r.body) return Exit(2);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_beforeunload_callback(nullptr, OnUnload);
    emscripten_set_main_loop(OneFrame, 0, 0);
}

namespace Engine {

int MainLoop::Run(const std::string& dataFolder, std::function<std::unique_ptr<LoopBody>()> start) {
    R().start = std::move(start);
    MountStorage(dataFolder.c_str());
    return 0;
}

}  // namespace Engine
