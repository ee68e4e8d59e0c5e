#pragma once
// One food of the panel: dragged onto an animal it feeds it, pays in coin and energy drops and
// cools down for `time`. The end of a cool-down is kept in the preference "<key>_end" as the
// signed 64-bit tick number of a local date (100 ns since 1 January of the year 1, in UTC, with
// the highest bit marking a local time), so it survives a restart.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Physics.h"
#include "src/core/Node.h"
#include "src/room/FoodTypes.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Tavorin {

class FoodButton : public Node,
                   public Engine::IPointerDownHandler,
                   public Engine::IDragHandler,
                   public Engine::IPointerUpHandler {
public:
    static constexpr int kRightCoins = 50;
    static constexpr int kRightCoinDrops = 3;
    static constexpr int kRightEnergy = 1;
    static constexpr int kWrongCoins = 50;
    static constexpr float kRightDelay = 1;
    static constexpr float kWrongDelay = 2;
    static constexpr float kDropHeight = 2.5f;
    static constexpr float kRayLength = 100;

    // Set with the scene.
    FoodType foodType = FoodType::Meet;
    Engine::LayerMask layerMask = Engine::Physics::kAllLayers;
    std::string coin;    // drop prefabs
    std::string energy;
    std::chrono::seconds time{5 * 60};
    Text* percent = nullptr;
    Engine::Image* image = nullptr;
    std::string key;

    Engine::TimePoint start{};
    Engine::TimePoint end{};
    Vector3 oldPos;

    bool CheckHaveDone() const;
    bool HaveCD() const;
    void LoadCD();
    void SetCD();
    void ClearCd();
    std::string PrefKey() const { return key + "_end"; }

    // The stored form of a local time, and back; nullopt for text that is not such a number.
    static std::string EncodeTicks(Engine::TimePoint local);
    static std::optional<Engine::TimePoint> DecodeTicks(const std::string& text);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;

private:
    void SpawnDrops(Vector3 at, bool right);
};

}  // namespace Tavorin
