#pragma once
// Small helpers: the editor switch, the tablet test, and random picks from the game's seeded
// generator (so --seed runs repeat).
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace OmbrelStudio::Common {

class IllegalStateException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct Helpers {
    // The game never runs inside an editor.
    static constexpr bool IsEditMode = false;

    // A screen of at least 6 inches diagonal. An unknown density (0 or below) is not a tablet.
    static bool IsTablet(float widthPixels, float heightPixels, float dpi);

    // A uniformly chosen element, or nothing for an empty list.
    template <class T>
    static std::optional<T> Random(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // `c` distinct integers from min (inclusive) to max (exclusive), in draw order. Throws
    // IllegalStateException when c is too large a share of the range to draw efficiently.
    static std::vector<int> UniqueRandom(int c, int min, int max);
};

}  // namespace OmbrelStudio::Common
