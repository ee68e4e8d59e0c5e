#pragma once
// The base of mini-game tests: the ads fixture plus the mini-game's part of the main scene on a
// camera, the two canvases and the event system, the game's formulas, and test boards: chain
// "a" (a0 to a3), chain "x" (x0 to x2) and, for designed boards, a layout given cell by cell.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "src/ads/AdManager.h"
#include "src/core/SceneContext.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGameCreator.h"
#include "src/minigame/BoardGameScreen.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/ItemDisplay.h"
#include "src/minigame/MiniGameManager.h"
#include "src/minigame/MiniGameScene.h"
#include "support/BuilderContext.h"

namespace Tavorin::Testing {

using Cell = std::pair<int, int>;
using Layout = std::map<Cell, std::string>;

// A test table; its layout is given by cell, its formula by name.
struct TableSpec {
    std::string name = "test.board";
    std::string formula = "Manx kitty";
    int playerSteps = 2;
    Layout layout = {{{0, 0}, "a0"}};
    std::string tutorial = {};  // JSON array of steps, empty for none
};

class MiniGameFixture : public AdsFixture {
protected:
    using Board = MiniGame::Scripts::Board;
    using ItemDisplay = MiniGame::Scripts::ItemDisplay;

    MiniGameFixture() {
        SceneContext context = BuilderContext(*scene);
        pacing = scene->CreateObject("ad.manager")->AddComponent<Managers::AdManager>();
        wrapper = scene->CreateObject("show.ad.manager")->AddComponent<Managers::ShowAdManager>();
        wrapper->adManager = pacing;
        pacing->Init();
        context.app.adManager = pacing;
        Managers::LevelManager::Initialize();
        BuildMiniGameScene(context);
        for (Screens::Screen* s : context.app.screens) s->Subscribe();
        creator = context.app.boardGameCreator;
        creator->Subscribe();
        screen = scene->Find("ui.canvas/board.game")->GetComponent<Screens::BoardGameScreen>();
    }

    static std::string Json(const std::vector<TableSpec>& tables, const std::string& chains = kChains) {
        std::string json = "{\"evolutions\": " + chains + ", \"tutorials\": [";
        for (size_t i = 0; i < tables.size(); ++i)
            if (!tables[i].tutorial.empty())
                json += std::string(json.back() == '[' ? "" : ",") + "{\"name\": \"t" + std::to_string(i) +
                        "\", \"steps\": " + tables[i].tutorial + "}";
        json += "], \"boardTables\": [";
        for (size_t i = 0; i < tables.size(); ++i) {
            const TableSpec& t = tables[i];
            json += std::string(i ? "," : "") + "{\"name\": \"" + t.name + "\", \"formula\": \"" + t.formula +
                    "\", \"playerSteps\": " + std::to_string(t.playerSteps) +
                    (t.tutorial.empty() ? "" : ", \"tutorial\": \"t" + std::to_string(i) + "\"") + ", \"items\": [";
            for (int x = 0; x < 7; ++x) {
                json += std::string(x ? "," : "") + "[";
                for (int y = 0; y < 9; ++y) {
                    auto it = t.layout.find({x, y});
                    json += std::string(y ? "," : "") + "\"" + (it == t.layout.end() ? "" : it->second) + "\"";
                }
                json += "]";
            }
            json += "]}";
        }
        return json + "]}";
    }
    static constexpr const char* kChains = R"([
        {"name": "a", "items": [{"name": "a0", "sprite": "emoji:1F331"}, {"name": "a1", "sprite": "emoji:1F33F"},
                                {"name": "a2", "sprite": "emoji:1FAB4"}, {"name": "a3", "sprite": "emoji:1F333"}]},
        {"name": "x", "items": [{"name": "x0", "sprite": "emoji:1F352"}, {"name": "x1", "sprite": "emoji:1F353"},
                                {"name": "x2", "sprite": "emoji:1F351"}]}])";

    void LoadTables(const std::vector<TableSpec>& tables, const std::string& chains = kChains) {
        Managers::MiniGameManager::Load(MiniGame::Scripts::BoardTableData::Parse(Json(tables, chains), "test.json"));
    }

    // Makes the board as start-up does, enters the mini-game and waits for input to open.
    Board* Start(bool designed, const std::vector<TableSpec>& tables = {TableSpec{}}) {
        LoadTables(tables);
        LiveOpsConfig::adbNewMiniGame = designed ? 0 : 1;
        Events::OnApplicationStarted();
        Managers::StatesManager::ChangeState(State::MiniGame);
        WaitForInput();
        return creator->board.Get();
    }
    void WaitForInput(double seconds = 6) {
        const double end = Engine::Time::time + seconds;
        while (Engine::Time::time < end && !(creator->board && creator->board->isStart)) RunFrames(1);
    }

    Board* board() const { return creator->board.Get(); }
    ItemDisplay* At(int x, int y) const {
        Board::Slot* slot = board()->GetSlot(x, y);
        return slot ? slot->itemDisplay.Get() : nullptr;
    }
    std::string NameAt(int x, int y) const {
        ItemDisplay* display = At(x, y);
        return display && display->item ? display->item->name : "";
    }
    // Every occupied cell with its item's name.
    Layout Occupied() const {
        Layout cells;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 9; ++y)
                if (!NameAt(x, y).empty()) cells[{x, y}] = NameAt(x, y);
        return cells;
    }

    // The pointer, through the real input path, at the screen point of a cell's centre.
    Engine::Vector2 ScreenOf(Cell cell) const {
        const Engine::Vector2 world = MiniGame::Scripts::BoardGenerator::GetWorldPos(cell.first, cell.second);
        return Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
    void Pointer(Engine::PointerPhase phase, Cell cell) {
        Engine::RawInput::PushPointer({0, phase, ScreenOf(cell)});
        RunFrames(1);
    }
    // Presses `from`, passes over every cell of `path` and releases on the last one.
    void Drag(Cell from, std::vector<Cell> path) {
        Pointer(Engine::PointerPhase::Down, from);
        for (Cell cell : path) Pointer(Engine::PointerPhase::Move, cell);
        Pointer(Engine::PointerPhase::Up, path.empty() ? from : path.back());
    }
    void Tap(Cell cell) { Drag(cell, {}); }
    // A path from `from` to `to` over row 8, the row the test boards keep empty.
    static std::vector<Cell> Around(Cell from, Cell to) {
        std::vector<Cell> path;
        for (int y = from.second + 1; y <= 8; ++y) path.push_back({from.first, y});
        for (int x = from.first; x != to.first;) path.push_back({x += (to.first > x ? 1 : -1), 8});
        for (int y = 7; y >= to.second; --y) path.push_back({to.first, y});
        return path;
    }
    // Plays a one-step random level: its three items into row 0, columns 0 to 2.
    void PlayOneStepLevel() {
        std::vector<Cell> from;
        for (const auto& [cell, name] : Occupied()) from.push_back(cell);
        for (int i = 0; i < static_cast<int>(from.size()) && i < 3; ++i) {
            if (from[i] != Cell{i, 0}) Drag(from[i], Around(from[i], {i, 0}));
            RunSeconds(0.5);
        }
    }

    int LogCount(const std::string& fragment) const {
        int count = 0;
        for (const auto& [level, line] : log.lines)
            if (line.find(fragment) != std::string::npos) ++count;
        return count;
    }

    Managers::AdManager* pacing = nullptr;
    Managers::ShowAdManager* wrapper = nullptr;
    Entities::BoardGameCreator* creator = nullptr;
    Screens::BoardGameScreen* screen = nullptr;
};

}  // namespace Tavorin::Testing
