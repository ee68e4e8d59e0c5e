#pragma once
// The garden's authored content: one animal template per formula and one for its grown form
// ("<name> merged"), registered as prefabs under "Prefabs/Animals/", and the pictures the garden
// is drawn with.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "src/room/RoomView.h"

namespace Engine {
class GameObject;
class Scene;
struct Sprite;
}  // namespace Engine

namespace Tavorin::Entities {

class RoomContent {
public:
    RoomContent() = delete;

    static constexpr std::string_view kAnimalsFolder = "Prefabs/Animals/";
    static constexpr std::string_view kMergedSuffix = " merged";
    // The layer animals stand on: taps, food drops and coin drops look for it.
    static constexpr int kAnimalLayer = 8;
    static constexpr float kAnimalHeight = 1.3f;
    // Upright pictures lean back by the room camera's pitch so that they face it.
    static constexpr float kPictureTilt = 48;

    static constexpr std::string_view kCoinDrop = "Prefabs/CoinDrop";
    static constexpr std::string_view kEnergyDrop = "Prefabs/EnergyDrop";
    static constexpr std::string_view kBubble = "Prefabs/ThinkingFood";
    static constexpr std::string_view kFeedVfx = "Prefabs/FeedVfx";
    static constexpr std::string_view kHateVfx = "Prefabs/HateVfx";

    // The drops, the bubble and the feed effects (once).
    static void RegisterFeeding();
    // Registers the templates of every loaded formula (once) and lists them.
    static std::vector<RoomView::AnimalTemplate> AnimalTemplates();
    // An upright picture `height` units tall standing on its object's origin, facing the camera.
    static Engine::GameObject* UprightPicture(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                                              const Engine::Sprite* sprite, float height);
    // A soft round shadow lying on the ground.
    static Engine::GameObject* Shadow(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                                      float diameter);
};

}  // namespace Tavorin::Entities
