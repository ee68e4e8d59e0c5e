#pragma once
// Easing curves: map a tween's linear progress to the progress it shows.
#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Progress t in [0, 1] (clamped) to eased progress. Every curve gives exactly 0 at 0 and 1 at 1;
// Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Engine
