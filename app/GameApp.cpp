#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameSession.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"

namespace Tavorin::App {
using Engine::Log;

namespace {
// Without a display and without a script, the game plays its demo round into a fresh folder
// (never the player's own saves), kept in `made` until the round ends. False when no such folder
// can be made.
bool UseDemoRound(Options& o, std::string& made) {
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
    o.dataDir = made = folder;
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
    std::string demoFolder;
    const bool display = Engine::Platform::HasDisplay();
    if (!o.headless && o.script.empty() && !display && !UseDemoRound(o, demoFolder)) return 2;
    if (!display) o.headless = true;
    if (!o.dataDir.empty()) Engine::Storage::SetDataPath(o.dataDir);
    return Engine::MainLoop::Run(Engine::Storage::DataPath(),
                                 [o = std::move(o), demoFolder]() -> std::unique_ptr<Engine::LoopBody> {
                                     return GameSession::Start(o, demoFolder);
                                 });
}

}  // namespace Tavorin::App
