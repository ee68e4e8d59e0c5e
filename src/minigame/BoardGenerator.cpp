/*
 * Converts between the pointer's screen position, world positions and board cells, using the
 * offset and scale of the current Instance. The pointer goes through a camera to the world, then
 * to a cell by taking off the offset, dividing by the scale and rounding; GetWorldPos runs the
 * same sum the other way. The random stream that boards are drawn from also lives here.
 */
#include "src/minigame/BoardGenerator.h"

#include <cmath>

#include "engine/input/Gestures.h"
#include "engine/core/TestReset.h"
#include "engine/render/Camera.h"

namespace MiniGame::Scripts {

namespace {
// Compared with a squared distance, so it stands for a gap of 0.00001 cell: enough to absorb float
// error, far too little to join two neighbouring cells.
constexpr float kSameCellSquared = 1e-10f;

// Where the primary pointer is, or was last.
Vector2 PointerScreen() {
    // Kept between calls, so a frame in which the finger has already gone still reads its last
    // position.
    static Vector2 last;
    const auto& fingers = Engine::Gestures::Fingers();
    if (!fingers.empty()) last = fingers.front().screenPosition;
    return last;
}
}  // namespace

Vector2 BoardGenerator::Size() {
    return Instance ? Instance->size : Vector2{};
}

Vector2 BoardGenerator::GetMousePos() {
    Engine::Camera* camera = Instance && Instance->camera ? Instance->camera : Engine::Camera::main();
    const Vector2 screen = PointerScreen();
    if (!camera) return screen;
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

Vector2 BoardGenerator::GetCell(Vector2 position) {
    if (!Instance) return {};
    const Vector2 raw = (position - Instance->offset) / Instance->scaleRatio;
    // Adding a half before the floor rounds to the nearest cell below zero too: 2.6 gives 3 and
    // -0.6 gives -1, so a point off the board is not pulled into cell 0.
    return {std::floor(raw.x + 0.5f), std::floor(raw.y + 0.5f)};
}

// Here too x and y are a world position, not a cell index.
Vector2 BoardGenerator::GetCell(int x, int y) {
    return GetCell(Vector2{static_cast<float>(x), static_cast<float>(y)});
}

Vector2 BoardGenerator::GetWorldPos(Vector2 cell) {
    if (!Instance) return cell;
    return cell * Instance->scaleRatio + Instance->offset;
}

Vector2 BoardGenerator::GetWorldPos(int x, int y) {
    return GetWorldPos(Vector2{static_cast<float>(x), static_cast<float>(y)});
}

Vector2 BoardGenerator::GetGridPos() const {
    return GetCell(GetMousePos());
}

Vector2 BoardGenerator::GetGridPosRaw() const {
    const Vector2 raw = (GetMousePos() - offset) / scaleRatio;
    return {raw.x + 0.5f, raw.y + 0.5f};
}

bool BoardGenerator::SameCell(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < kSameCellSquared;
}

std::mt19937& BoardGenerator::Random() {
    // Until SeedRandom is called the stream starts from 0, so each run draws the same sequence.
    static std::mt19937 random(0);
    return random;
}

void BoardGenerator::SeedRandom(uint32_t seed) {
    Random().seed(seed);
}

namespace {
const Engine::TestReset testReset{"MiniGame::BoardGenerator", [] { BoardGenerator::Instance = nullptr; }};
}  // namespace

}  // namespace MiniGame::Scripts
