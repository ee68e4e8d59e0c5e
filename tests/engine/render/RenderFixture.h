#pragma once
// A scene on the 750 x 1334 reference screen with a root canvas (canvas units are then screen
// pixels) and helpers that place interface objects by their bottom-left corner in pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/ProcessState.h"

namespace RenderTest {

using namespace Engine;

struct RenderFixture : ::testing::Test {
    Scene scene;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;

    RenderFixture() {
        Tavorin::Testing::ResetProcessState();  // also a 750 x 1334 screen
        scene.render = false;
        canvasObject = scene.CreateUIObject("ui.canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    ~RenderFixture() override {
        scene.Clear();
        Tavorin::Testing::ResetProcessState();
    }

    // An interface object whose rectangle covers [x, x + w] x [y, y + h] pixels from the bottom-left
    // corner of its parent (the canvas: the screen).
    GameObject* Place(const std::string& name, float x, float y, float w, float h,
                      GameObject* parent = nullptr) {
        GameObject* o = scene.CreateUIObject(name, parent ? parent : canvasObject);
        o->rectTransform()->Place({0, 0}, {x, y}, {w, h}, {0, 0});
        return o;
    }

    Image* AddImage(GameObject* o, const char* sprite, Color color) {
        auto* image = o->AddComponent<Image>();
        image->sprite = sprite ? Sprites::Get(sprite) : nullptr;
        image->color = color;
        return image;
    }

    Camera* AddCamera(Color background) {
        GameObject* o = scene.CreateObject("camera");
        o->tag = "MainCamera";
        o->transform()->SetLocalPosition({0, 0, -10});
        auto* camera = o->AddComponent<Camera>();
        camera->backgroundColor = background;
        return camera;
    }
};

}  // namespace RenderTest
