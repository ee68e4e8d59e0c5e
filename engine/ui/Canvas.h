#pragma once
// A screen-space interface root. A root canvas fits its RectTransform to the screen: with
// scale = min(screenW / 750, screenH / 1334) its size is screen / scale, so a taller phone gets a
// taller canvas. The world space of everything below a root canvas is then screen pixels
// (origin at the bottom left). Canvases draw after the world, by sortingOrder; a nested canvas
// with overrideSorting draws in its own turn, otherwise it is part of its parent canvas.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{750, 1334};

    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Size in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order this canvas draws with (its own, or its parent canvas's).
    int EffectiveSortingOrder() const;

    // Fits a root canvas to the current screen size. Drawing and the helpers below call it; call it
    // after a resize to read layout at once.
    void Refresh();

    // Canvas units with the origin at the centre of the root canvas <-> screen pixels.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    // The canvas an interface object belongs to (nearest above it, itself included).
    static Canvas* Of(const GameObject* object);
    // Screen centre (pixels) of an interface object's rectangle; automation taps use it.
    static Vector2 ScreenPointOf(RectTransform* rect);
    // Axis-aligned screen rectangle covering the object's rectangle.
    static Rect ScreenRectOf(RectTransform* rect);
    // A screen point in the object's own rectangle space (pivot at the origin).
    static Vector2 ScreenToLocal(RectTransform* rect, Vector2 screen);

    // Enabled canvases of the scene that draw in their own turn, in drawing order.
    static std::vector<Canvas*> DrawOrder(const Scene* scene);
    // Every enabled graphic on active objects below these canvases, in drawing order (back to
    // front); for hit testing.
    static std::vector<Graphic*> GraphicsInDrawOrder(const Scene* scene);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Engine
