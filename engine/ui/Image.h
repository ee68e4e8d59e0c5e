#pragma once
// An interface picture: simple (stretched to the rectangle), sliced (9-slice with the sprite's
// borders) or filled (horizontal, vertical or radial part shown by fillAmount).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal left 0 / right 1; Vertical bottom 0 / top 1;
    // Radial360 bottom 0, right 1, top 2, left 3.
    enum Origin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    const Sprite* sprite = nullptr;
    const Sprite* overrideSprite = nullptr;  // drawn instead of sprite when set
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool fillCenter = true;  // sliced: draw the middle part
    bool preserveAspect = false;
    // Hits where the sprite's alpha is below this are ignored (0 = the whole rectangle counts).
    float alphaHitTestMinimumThreshold = 0;

    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sets the rectangle to the sprite's native size (canvas units = sprite pixels at 100 per unit).
    void SetNativeSize();
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void Draw(DrawContext& context) override;
};

}  // namespace Engine
