#pragma once
// A scene with a root canvas (750 x 1334, so canvas units are screen pixels), an event system and
// an orthographic main camera at the origin looking along +z (5 world units per half height), and
// helpers that push raw pointer events and run a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/ProcessState.h"

namespace InputTest {

using namespace Engine;

// Records every pointer event it receives as "name.Event".
struct Probe : Component,
               IPointerEnterHandler,
               IPointerExitHandler,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               ISelectHandler,
               IDeselectHandler {
    std::vector<std::string>* log = nullptr;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void Note(const char* what) { log->push_back(gameObject()->name + "." + what); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnSelect(PointerEventData&) override { Note("Select"); }
    void OnDeselect(PointerEventData&) override { Note("Deselect"); }
};

struct InputFixture : ::testing::Test {
    Scene scene;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    Camera* camera = nullptr;
    std::vector<std::string> log;

    InputFixture() {
        Tavorin::Testing::ResetProcessState();  // also a 750 x 1334 screen
        scene.render = false;
        GameObject* cam = scene.CreateObject("camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        canvasObject = scene.CreateUIObject("ui.canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        events = scene.CreateObject("events")->AddComponent<EventSystem>();
    }
    ~InputFixture() override {
        scene.Clear();
        Tavorin::Testing::ResetProcessState();
    }

    // An image of the given screen rectangle (bottom-left corner and size), under `parent`.
    Image* AddImage(const std::string& name, Rect r, GameObject* parent = nullptr) {
        if (!parent) parent = canvasObject;
        GameObject* o = scene.CreateUIObject(name, parent);
        // Anchored at the parent's bottom-left corner, which sits at c[0] on the screen.
        Vector3 c[4];
        parent->rectTransform()->GetWorldCorners(c);
        o->rectTransform()->Place({0, 0}, {r.x - c[0].x, r.y - c[0].y}, {r.width, r.height}, {0, 0});
        return o->AddComponent<Image>();
    }

    void Down(Vector2 p, int id = 1) { RawInput::PushPointer({id, PointerPhase::Down, p}); }
    void MoveTo(Vector2 p, int id = 1) { RawInput::PushPointer({id, PointerPhase::Move, p}); }
    void Up(Vector2 p, int id = 1) { RawInput::PushPointer({id, PointerPhase::Up, p}); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(Time::kFixedStep);
    }
    void Tap(Vector2 p, int id = 1) {
        Down(p, id);
        Up(p, id);
        Tick();
    }
    // Press, move in `steps` frames to `to`, release.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int id = 1) {
        Down(from, id);
        Tick();
        for (int i = 1; i <= steps; ++i) {
            MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps), id);
            Tick();
        }
        Up(to, id);
        Tick();
    }
};

}  // namespace InputTest
