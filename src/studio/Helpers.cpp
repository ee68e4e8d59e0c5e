/*
 * Decides whether a screen counts as a tablet and draws distinct random integers by retrying
 * repeats.
 */
#include "src/studio/Helpers.h"

#include <algorithm>
#include <cmath>

#include "src/studio/StringFormat.h"

namespace OmbrelStudio::Common {

bool Helpers::IsTablet(float widthPixels, float heightPixels, float dpi) {
    if (!(dpi > 0)) return false;
    // 1200 x 1600 pixels at 320 dpi is 3.75 x 5 inches, a diagonal of 6.25, so a tablet.
    return std::hypot(widthPixels / dpi, heightPixels / dpi) >= 6.0f;
}

std::vector<int> Helpers::UniqueRandom(int c, int min, int max) {
    // Keeps the picks below half the range so that retries stay few: for 0 to 10 the limit is 4,
    // so 3 passes and 4 throws.
    if (c >= (max - min - 1) / 2) throw IllegalStateException(Format("UniqueRandom inefficient for c: {0}, max: {1}", c, max));
    std::vector<int> values;
    values.reserve(static_cast<size_t>(std::max(c, 0)));
    while (static_cast<int>(values.size()) < c) {
        const int v = Engine::Random::Range(min, max);
        if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    return values;
}

}  // namespace OmbrelStudio::Common
