// The board's timed sequences: the items' entry, the level bar with its flying icon, and the win.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/ItemDisplay.h"
#include "src/minigame/TransformTweens.h"
#include "src/minigame/LevelNode.h"
#include "src/minigame/SkeletalPlayAnimation.h"
#include "src/minigame/TutorialSystem.h"

namespace MiniGame::Scripts {

namespace {
constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 0.5f;
constexpr float kEntrySeconds = 1;
constexpr float kProgressSeconds = 1.5f;
constexpr float kFlightSeconds = 1.5f;
constexpr float kIdleSeconds = 1;
constexpr float kWinMoveSeconds = 2;
constexpr float kIconShakeStrength = 0.5f;
constexpr int kWinOrder = 99;

}  // namespace

// Brings the items in, after the clip if one is asked for and present, otherwise at once. Each
// call takes a new token, so the clip callback of an earlier call finds its token out of date and
// does nothing.
void Board::StartEntry(bool withClip) {
    entryWithClip_ = withClip;
    const int token = ++entryToken_;
    if (!gameObject()->activeInHierarchy()) {
        // A hidden board waits: the player sees the entry once it is shown.
        entryPending_ = true;
        return;
    }
    // Set before the clip plays, because the clip's callback goes on only while this flag is still
    // set.
    entryRunning_ = true;
    if (withClip && skeletalPlayAnimation) {
        Engine::Ref<Board> self(this);
        skeletalPlayAnimation->PlayAnimation([self, token] {
            // Only the entry that asked for the clip goes on: a board hidden meanwhile starts over.
            if (Board* board = self.Get(); board && board->entryRunning_ && board->entryToken_ == token)
                board->PlayAnimation();
        });
        return;
    }
    PlayAnimation();
}

void Board::PlayAnimation() {
    entryRunning_ = true;
    StartRoutine(EntryRoutine());
}

Engine::Routine Board::EntryRoutine() {
    // Items destroyed since they were listed leave empty references behind; they are dropped first
    // so that they take no share of the entry time.
    std::erase_if(allItem, [](const Engine::Ref<ItemDisplay>& item) { return !item; });
    // An empty board ends its entry at once with isStart set, and the division by the item count
    // below never meets a zero.
    if (allItem.empty()) {
        Engine::Log::Warning("Board: no items to bring in");
        entryRunning_ = false;
        isStart = true;
        co_return;
    }
    // The starts are spread over one second whatever the count. With 5 items t is 0.2: they start
    // at 0, 0.2, 0.4, 0.6 and 0.8 seconds, and the closing wait of 0.8 outlasts the last jump of
    // 0.5 before isStart is set.
    const float t = kEntrySeconds / static_cast<float>(allItem.size());
    // The routine is suspended between items, so it walks a copy: a change to allItem in the
    // meantime cannot upset the index or the count.
    const std::vector<Engine::Ref<ItemDisplay>> items = allItem;
    const Vector3 spawn = spawnPos ? spawnPos->position() : Vector3{};
    for (size_t i = 0; i < items.size(); ++i) {
        if (ItemDisplay* display = items[i].Get()) {
            Engine::Transform* transform = display->transform();
            // The landing point is taken from the transform, so it must be read before the item is
            // moved to the spawn point.
            const Vector3 target = transform->position();
            transform->SetPosition(spawn);
            display->gameObject()->SetActive(true);
            Engine::Tween::Jump(PositionOf(transform), target, kJumpHeight, 1, kJumpSeconds)
                .SetEase(Engine::Ease::Linear)
                .SetTarget(display);
        }
        if (i + 1 < items.size()) co_await Engine::WaitForSeconds(t);
    }
    co_await Engine::NextFrame();
    // The tutorial is created once, after the last item has started its jump; later entries find
    // tutorialSystem set and skip this.
    if (board && board->tutorial && !tutorialSystem && tutorialTemplate) {
        if (Engine::GameObject* object = scene()->Instantiate(tutorialTemplate, gameObject())) {
            tutorialSystem = object->GetComponent<TutorialSystem>();
            if (tutorialSystem) tutorialSystem->StartTutorials();
        }
    }
    PlayBackground();
    co_await Engine::WaitForSeconds(kEntrySeconds - t);
    entryRunning_ = false;
    isStart = true;
}

// Fills the bar up to the current level's share and completes that level's marker when the bar
// arrives. At Level 3 the marker is the child named l3 and the bar runs to 3 / kLevels.
void Board::ProgressStep() {
    if (!slider) return;
    Engine::Slider* bar = slider;
    LevelNode* marker = nullptr;
    if (Engine::GameObject* object = bar->gameObject()->Find("l" + std::to_string(Level)))
        marker = object->GetComponent<LevelNode>();
    // The completion comes 1.5 seconds later, so the marker is held by a reference that can be
    // found empty by then.
    Engine::Ref<LevelNode> markerRef(marker);
    Engine::Tween::Value(bar->value(), static_cast<float>(Level) / kLevels,
                         [bar](float v) { bar->SetValueWithoutNotify(v); }, kProgressSeconds)
        .SetTarget(this)
        .OnComplete([markerRef] {
            if (LevelNode* node = markerRef.Get()) node->Completed();
        });
}

// Places an interface element over a world object, going from world to screen through the game
// camera and from there into uiParent's local space. The result is also returned.
Vector3 Board::ConvertWorldToUI(Engine::Transform* world, Engine::RectTransform* uiParent,
                                Engine::RectTransform* uiTransform) {
    Engine::Camera* camera = GameCamera ? GameCamera : Engine::Camera::main();
    const Vector3 screen = camera ? camera->WorldToScreenPoint(world->position()) : world->position();
    const Vector2 local = Engine::Canvas::ScreenToLocal(uiParent, screen.xy());
    // The parent is set before the position, because the local point was worked out relative to
    // uiParent.
    uiTransform->gameObject()->SetParent(uiParent->gameObject(), false);
    uiTransform->SetAnchoredPosition3D({local.x, local.y, 0});
    return {local.x, local.y, 0};
}

// Copies position, size and rotation, but sets the scale to one instead of copying it. Given the
// same object twice, as AdvanceLevel does, it only resets the scale.
void Board::SetRectTransform(Engine::GameObject* target, Engine::GameObject* source) {
    Engine::RectTransform* to = target ? target->rectTransform() : nullptr;
    Engine::RectTransform* from = source ? source->rectTransform() : nullptr;
    if (!to || !from) {
        Engine::Log::Error("Board: SetRectTransform needs two interface rectangles");
        return;
    }
    to->SetAnchoredPosition3D(from->anchoredPosition3D());
    to->sizeDelta = from->sizeDelta;
    to->SetLocalEulerAngles(from->localEulerAngles());
    to->SetLocalScale(Vector3::one());
}

// Carries the board from one level to the next: the merged item is placed just long enough to give
// the icon its starting point, the icon flies to the level's marker, and after a pause the next
// board is generated.
void Board::AdvanceLevel(Vector2 cell, const Item* next) {
    Engine::GameObject* icon = MoveIcon ? MoveIcon->gameObject() : nullptr;
    if (icon && slider && next) {
        if (ItemDisplay* top = SetData(cell, next)) {
            // The icon takes its position while the item still exists; the item is removed and
            // destroyed straight after.
            ConvertWorldToUI(top->transform(), slider->rectTransform(), icon->rectTransform());
            // The top item never stays: only the icon is seen.
            Remove(cell);
            std::erase(allItem, Engine::Ref<ItemDisplay>(top));
            scene()->Destroy(top->gameObject());
        }
    }
    if (!icon || !slider) {
        // The tween changes nothing and serves as a timer. Its 2.5 seconds match the flight of 1.5
        // plus the pause of 1, so the pace is the same without an icon.
        Engine::Tween::Value(0, 1, [](float) {}, kFlightSeconds + kIdleSeconds).SetTarget(this).OnComplete([this] {
            GeneratingElement(false);
        });
        return;
    }
    SetRectTransform(icon, icon);
    MoveIcon->Activate();
    Engine::Tween::Shake(ScaleOf(icon->transform()), kJumpSeconds, Vector3::one() * kIconShakeStrength, 10, 90, true)
        .SetTarget(this);
    Engine::RectTransform* rect = icon->rectTransform();
    // Without a marker for this level the icon's own position is the goal: it stays where it is,
    // but the tween still runs its time and its completion still leads to the next board.
    Vector2 markerPosition = rect->anchoredPosition();
    if (Engine::GameObject* marker = slider->gameObject()->Find("l" + std::to_string(Level)))
        markerPosition = marker->rectTransform()->anchoredPosition();
    Engine::Tween::To(Engine::TweenProperty<Vector2>([rect] { return rect->anchoredPosition(); },
                                                     [rect](Vector2 v) { rect->SetAnchoredPosition(v); }),
                      markerPosition, kFlightSeconds)
        .SetTarget(this)
        .OnComplete([this] {
            Engine::Tween::Value(0, 1, [](float) {}, kIdleSeconds).SetTarget(this).OnComplete([this] {
                MoveIcon->Deactivate();
                // At kLevels no further board is generated from here.
                if (Level < kLevels) GeneratingElement(false);
            });
        });
}

void Board::MakeEffect(Vector3 position, Engine::GameObject* parent) {
    if (!effect) return;
    Engine::GameObject* object = scene()->Instantiate(effect, parent);
    if (!object) return;
    // A world position set after parenting, so the parent's own place does not shift the effect.
    // It is activated last, once it stands where it should.
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles({});
    object->SetActive(true);
}

// Plays the win as a chain in which each step starts from the completion of the one before: a
// shake of 0.5 seconds, 2 seconds of moving and growing, then a pause of 1. onWin is thus called
// about 3.5 seconds after the formula is placed.
void Board::WinSequence(Vector2 cell) {
    ItemDisplay* shown = SetData(cell, formula);
    if (!shown) return;
    // Makes TakesInput false for the formula, so a press cannot pick it up and kill the tweens the
    // chain depends on.
    shown->Disable = true;
    MakeEffect(shown->transform()->position(), gameObject());
    if (skeletalPlayAnimation) skeletalPlayAnimation->gameObject()->SetActive(false);
    Engine::Ref<ItemDisplay> ref(shown);
    shown->ShakeScale(kJumpSeconds, 0.2f).OnComplete([this, ref] {
        ItemDisplay* display = ref.Get();
        if (!display) return;
        if (winText) {
            if (Engine::GameObject* text = scene()->Instantiate(winText, display->gameObject()))
                text->transform()->SetLocalPosition({0, -3, 0});
        }
        if (growEffect) scene()->Instantiate(growEffect, display->gameObject());
        // Above the order of a held item, which is 50, so nothing being dragged covers the formula
        // as it grows.
        display->SetOrder(kWinOrder);
        PlayWin();
        Engine::Transform* transform = display->transform();
        Engine::Tween::To(ScaleOf(transform), Vector3::one(), kWinMoveSeconds).SetTarget(display);
        // Growing and moving to the world origin take the same time, but only the move carries the
        // completion, so the pause after them starts once.
        Engine::Tween::To(PositionOf(transform), Vector3{}, kWinMoveSeconds).SetTarget(display).OnComplete([this] {
            Engine::Tween::Value(0, 1, [](float) {}, kIdleSeconds).SetTarget(this).OnComplete([this] {
                Engine::Log::Info("Win");
                if (onWin) onWin(awardedFormula);
                Engine::Log::Info("Invoked Action Win");
            });
        });
    });
}

}  // namespace MiniGame::Scripts
