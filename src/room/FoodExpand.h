#pragma once
// The food panel of the garden and the hunger timer: now and then an animal gets hungry, the
// player opens the panel and drags a food onto an animal. What was paid for (the drops of a feed,
// the end of a bubble) runs on the hub's frame clock, so hiding the panel or the room never
// cancels it.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Signal.h"
#include "src/core/Node.h"

namespace Engine {
class AudioSource;
struct Finger;
}  // namespace Engine
namespace Tavorin::Entities {
class Animal;
}

namespace Tavorin {

class AnimalFood;
class FoodButton;

class FoodExpand : public Node {
public:
    static constexpr float kHungerSeconds = 60;
    static constexpr int kMaxHungry = 3;
    static constexpr float kPanelTime = 0.25f;
    static constexpr int kBadgeFrames = 10;
    static constexpr const char* kVideoPlacement = "get_food";

    static inline FoodExpand* instance = nullptr;
    // Every animal of the room.
    static inline std::vector<AnimalFood*> allAnimalCreated;
    static inline bool cdHungry = false;

    // Set with the scene.
    Node* panel = nullptr;
    std::vector<FoodButton*> foodButtons;  // 0 meat, 1 plants
    std::string thinkingFood;              // prefab names
    std::string feedVfx;
    std::string hateVfx;
    Engine::AudioSource* sound = nullptr;
    Node* notification = nullptr;
    Node* rushMeetButton = nullptr;
    Node* rushPlantButton = nullptr;
    Node* watchVideoButton = nullptr;

    static void Add(AnimalFood* food);
    static void Remove(AnimalFood* food);
    static void ForceSetRandomHungry();
    static void PlaySound();
    // Runs `fn` after `seconds` of game time, whatever is hidden meanwhile.
    static void Later(float seconds, std::function<void()> fn);

    void Call();
    void WatchVideo();
    void OnRushMeetClicked();
    void OnRushPlantButtonClicked();
    void ResetTime();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetForTests();

private:
    static void RandomHungry();
    static void MakeRandomHungry();
    void OnApplicationUpdated();
    void OnAnimalSelected(Entities::Animal* animal);
    void OnRoomState();
    void OnFingerDown(const Engine::Finger& finger);
    bool AnyCoolingDown() const;
    void FoodVideo(const char* food, std::function<void()> grant);

    struct Pending {
        double time;
        std::function<void()> fn;
    };
    static inline std::vector<Pending> later_;
    static inline double hungryAt_ = 0;
    Engine::SignalToken fingerToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Tavorin
