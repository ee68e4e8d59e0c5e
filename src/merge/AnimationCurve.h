#pragma once
// An authored curve: keys of (time, value) joined by straight lines, repeating after the last key.
#include <vector>

namespace Tavorin {

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    // In increasing time, the first at 0.
    std::vector<Key> keys;

    // 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace Tavorin
