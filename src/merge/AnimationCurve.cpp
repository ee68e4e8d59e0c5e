/*
 * Wraps the time into the span of the keys, then interpolates within the first segment that
 * reaches it.
 */
#include "src/merge/AnimationCurve.h"

#include <cmath>

namespace Tavorin {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float period = keys.back().time;
    if (period <= 0) return keys.front().value;
    // With keys ending at 2, both 2.5 and -1.5 become 0.5.
    time = std::fmod(time, period);
    if (time < 0) time += period;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
    }
    return keys.back().value;
}

}  // namespace Tavorin
