#pragma once
// How a highlight looks and behaves. A show copies its options, so later changes by the caller
// leave a running highlight alone.
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "src/studio/OmbrelBehaviour.h"
#include "src/studio/highlight/Padding.h"

namespace OmbrelStudio::UI::Highlight {

// Which bounds of a 3D object frame its highlight.
enum class BoundsMode { Collider = 0, Renderer = 1 };

struct Options {
    // The shared callback that does nothing.
    static void ActionNOP() {}

    bool dismissOnClick = true;               // a touch on the dark area dismisses
    std::function<void()> dismissAction = &ActionNOP;  // after a dismissal that asks for it
    int canvasSortOrder = 0;
    Engine::Color color{1, 1, 1, 1};          // the bands (and the frame)
    Padding padding{50, 50, 50, 50};          // screen pixels around the highlighted rectangle
    float fadeDuration = 0.25f;               // seconds of real time, in and out
    const Engine::Sprite* frameSprite = nullptr;  // drawn over the hole when set
    Engine::Image::Type frameType = Engine::Image::Type::Simple;
};

// Options kept as a data asset for authors.
class OptionsSO : public Common::OmbrelAsset {
public:
    Options options;
};

}  // namespace OmbrelStudio::UI::Highlight
