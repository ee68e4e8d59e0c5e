#pragma once
// The board's grid geometry: cell (x, y), x from the left and y from the bottom, to world
// positions and back. One board exists at a time; the static operations read the generator
// created last.
#include <cstdint>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

namespace MiniGame::Scripts {

using Engine::Vector2;
using Engine::Vector3;

class BoardGenerator : public Engine::Component {
public:
    Vector2 size{7, 9};
    float scaleRatio = 1;
    // World position of the centre of cell (0, 0).
    Vector2 offset;
    Engine::Camera* camera = nullptr;

    static inline BoardGenerator* Instance = nullptr;

    void Awake() override { Instance = this; }
    // A board that goes leaves no pointer to its grid behind.
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    static Vector2 Size();
    // The pointer in world space (through the generator's camera).
    static Vector2 GetMousePos();
    // The nearest cell, not clamped to the board.
    static Vector2 GetCell(Vector2 position);
    static Vector2 GetCell(int x, int y);
    static Vector2 GetWorldPos(Vector2 cell);
    static Vector2 GetWorldPos(int x, int y);
    Vector2 GetGridPos() const;
    // The pointer in cell units, before the floor.
    Vector2 GetGridPosRaw() const;

    static bool SameCell(Vector2 a, Vector2 b);

    // The generator random boards draw from: a stream of its own, so that other game code drawing
    // random numbers never changes a board. Seeded once a run from the game's seed.
    static std::mt19937& Random();
    static void SeedRandom(uint32_t seed);
};

}  // namespace MiniGame::Scripts
