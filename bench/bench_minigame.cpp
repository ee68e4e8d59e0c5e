// The mini-game board: generating a random level, a cascade of three merges, and one frame of a
// full board while an item is dragged round it (every component, routine and tween; no drawing).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/storage/Storage.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/core/Events.h"
#include "src/core/SceneContext.h"
#include "src/core/Screen.h"
#include "src/core/StatesManager.h"
#include "src/lab/LevelManager.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGameCreator.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/ItemDisplay.h"
#include "src/minigame/MiniGameManager.h"
#include "src/minigame/MiniGameScene.h"
#include "support/BuilderContext.h"

namespace {

using namespace Tavorin;
using Engine::GameObject;
using MiniGame::Scripts::Board;

void BM_GenerateGrid(benchmark::State& state) {
    // Seeded once with a constant and carried from one iteration to the next: every run starts
    // from the same state, yet successive iterations draw different numbers.
    std::mt19937 random(1);
    size_t items = 0;
    for (auto _ : state) {
        auto placements = Board::GenerateGrid(7, 9, 20, 4, 3, random);
        items = placements.size();
        benchmark::DoNotOptimize(placements.data());
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_GenerateGrid)->Unit(benchmark::kMicrosecond);

// A designed board from `layout` (item names by column, row 0 first), shown and open for input.
struct BoardScene {
    std::string folder;
    std::unique_ptr<Engine::Scene> scene;
    Entities::BoardGameCreator* creator = nullptr;

    // Loads the table, builds the scene around it, then enters the mini-game and ticks until the
    // board has started. The layout is pasted into the JSON as it is, so it must be a valid array
    // of columns.
    explicit BoardScene(const std::string& layout) {
        char pattern[] = "/tmp/tavorin-bench-XXXXXX";
        folder = mkdtemp(pattern);
        Engine::Storage::SetDataPath(folder);
        Engine::Time::fixedStep = true;
        Managers::LevelManager::Initialize();
        const std::string json = R"({"evolutions": [
            {"name": "a", "items": [{"name": "a0", "sprite": "emoji:1F331"}, {"name": "a1", "sprite": "emoji:1F33F"},
                                    {"name": "a2", "sprite": "emoji:1FAB4"}, {"name": "a3", "sprite": "emoji:1F333"}]},
            {"name": "x", "items": [{"name": "x0", "sprite": "emoji:1F352"}, {"name": "x1", "sprite": "emoji:1F353"}]}],
            "boardTables": [{"name": "bench", "formula": "Manx kitty", "playerSteps": 3, "items": )" +
                                 layout + "}]}";
        Managers::MiniGameManager::Load(MiniGame::Scripts::BoardTableData::Parse(json, "bench.json"));
        LiveOpsConfig::adbNewMiniGame = 0;

        scene = std::make_unique<Engine::Scene>();
        scene->render = false;
        SceneContext context = Testing::BuilderContext(*scene);
        BuildMiniGameScene(context);
        for (Screens::Screen* screen : context.app.screens) screen->Subscribe();
        creator = context.app.boardGameCreator;
        // The creator and the screens must be subscribed before the two calls below, or they would
        // miss the events those calls raise.
        creator->Subscribe();
        Events::OnApplicationStarted();
        Managers::StatesManager::ChangeState(State::MiniGame);
        // Gives the board at most 600 ticks to start. The condition dereferences board() before
        // the first tick, so the board must exist as soon as the state change returns.
        for (int i = 0; i < 600 && !board()->isStart; ++i) scene->Tick(Engine::Time::kFixedStep);
    }

    ~BoardScene() {
        // The scene goes first, while the managers and the data folder its objects may use are
        // still there. The static state is then reset because later benchmarks run in the same
        // process and would inherit it.
        scene.reset();
        Engine::TweenManager::Reset();
        Events::ResetForTests();
        Managers::StatesManager::ResetForTests();
        Managers::MiniGameManager::ResetForTests();
        Engine::Storage::SetDataPath({});
        std::filesystem::remove_all(folder);
    }

    Board* board() const { return creator->board.Get(); }
    // Pointer input is given in screen pixels, so world positions pass through the main camera,
    // which must exist by then.
    Engine::Vector2 ScreenOf(Engine::Vector2 world) const {
        return Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
};

// Seven columns of nine names.
std::string Columns(const std::function<std::string(int x, int y)>& name) {
    // The comma goes before each entry but the first, as JSON allows none after the last. Names
    // are not escaped, so they must contain no quotes or backslashes.
    std::string json = "[";
    for (int x = 0; x < 7; ++x) {
        json += x ? ",[" : "[";
        for (int y = 0; y < 9; ++y) json += std::string(y ? "," : "") + "\"" + name(x, y) + "\"";
        json += "]";
    }
    return json + "]";
}

// Times one cascade per iteration; laying out the items and clearing them away happen with the
// clock paused.
void BM_BoardCheck(benchmark::State& state) {
    // Around (3, 4): a row of a0, then a1 above, then a2 below: each merge's result completes the
    // next group.
    BoardScene s(Columns([](int x, int y) { return std::string(x == 0 && y == 8 ? "x0" : ""); }));
    Board* board = s.board();
    const Engine::Vector2 cell{3, 4};
    int merges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The third number indexes the items of evolution 0. Three a0 in row 4 merge into a1 at
        // (3, 4); with (3, 5) and (3, 6) that makes a2, and with (3, 3) and (3, 2) that makes a3.
        for (auto [x, y, item] : {std::tuple{2, 4, 0}, {4, 4, 0}, {3, 4, 0}, {3, 5, 1}, {3, 6, 1}, {3, 3, 2}, {3, 2, 2}})
            board->SetData(x, y, board->allEvolutions[0]->items[item]);
        state.ResumeTiming();
        // Starts only the first merge's moves; the rest of the cascade follows from the tween
        // updates, which are therefore timed too. Three merges at two updates each need the six
        // steps.
        board->Check(cell);
        // Each merge's moves start on one update and finish on the next.
        for (int step = 0; step < 6; ++step) Engine::TweenManager::Update(0.3f, 0.3f);
        state.PauseTiming();
        // Adds 1 when the cell ends up holding a3, the end of the cascade. Averaged over the
        // iterations, the counter reads 1 if every cascade completed.
        merges += board->GetSlot(cell)->GetItem() == board->allEvolutions[0]->items[3];
        for (const auto& item : board->allItem)
            if (item) s.scene->Destroy(item->gameObject());
        // The list and the slots also refer to the destroyed items, so both are emptied before the
        // next iteration lays out its own.
        board->allItem.clear();
        for (auto& column : board->slots)
            for (auto& slot : column) slot.itemDisplay.Reset();
        s.scene->Tick(Engine::Time::kFixedStep);
        // The clock must be running again here, because the next iteration begins by pausing it.
        state.ResumeTiming();
    }
    state.counters["cascades_completed"] = benchmark::Counter(merges, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoardCheck)->Unit(benchmark::kMicrosecond);

// The names alternate like a chessboard: (3, 4) has the odd sum 7 and gets a0, while its four side
// neighbours get x0.
void BM_BoardFrame(benchmark::State& state) {
    // 63 items, no two equal side by side; the one at (3, 4) is held and circles over the others.
    BoardScene s(Columns([](int x, int y) { return (x + y) % 2 ? std::string("a0") : std::string("x0"); }));
    Board* board = s.board();
    const Engine::Vector2 centre = MiniGame::Scripts::BoardGenerator::GetWorldPos(3, 4);
    Engine::RawInput::PushPointer({0, Engine::PointerPhase::Down, s.ScreenOf(centre)});
    // Lets the scene handle the press before timing starts, so the first measured move already
    // belongs to a drag.
    s.scene->Tick(Engine::Time::kFixedStep);
    for (auto _ : state) {
        const double t = Engine::Time::time;
        // An ellipse 2.5 across and 3.5 up around the item's own cell; at 2 radians per second a
        // lap takes about 3.1 seconds of engine time.
        const Engine::Vector2 p{centre.x + 2.5f * static_cast<float>(std::cos(t * 2)),
                                centre.y + 3.5f * static_cast<float>(std::sin(t * 2))};
        Engine::RawInput::PushPointer({0, Engine::PointerPhase::Move, s.ScreenOf(p)});
        s.scene->Tick(Engine::Time::kFixedStep);
    }
    state.counters["items"] = static_cast<double>(board->allItem.size());
    // Reads 1 if an item is still held after the last frame; 0 means that the drag ended during
    // the run or never began.
    state.counters["held"] = MiniGame::Scripts::ItemDisplay::Held ? 1 : 0;
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
