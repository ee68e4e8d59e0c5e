#pragma once
// Small shared helpers: numbers, arrays, enumeration parsing, the stored day or night value and
// material colours.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Material;
}

namespace Tavorin {

class Math {
public:
    static int Min(int min, int max) { return std::min(min, max); }
    // Computed in single precision.
    static double Pow(double value, double pow) {
        return static_cast<double>(std::pow(static_cast<float>(value), static_cast<float>(pow)));
    }
};

struct Vector2Int {
    int x = 0, y = 0;
    bool operator==(const Vector2Int&) const = default;
};

class ArrayEx {
public:
    template <class T, class U>
    static int IndexOf(const std::vector<T>& array, const U& item) {
        auto it = std::find(array.begin(), array.end(), item);
        return it == array.end() ? -1 : static_cast<int>(it - array.begin());
    }
    // Both coordinates truncated toward zero.
    static Vector2Int ToInt(Engine::Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
};

enum class EnvironmentType { Day = 0, Night = 1 };

class EnvironmentEx {
public:
    // The value of `names` (index = enumeration value) that matches `value` ignoring case; none
    // (and an error in the log) when nothing matches.
    static std::optional<int> ParseEnum(std::string_view value, const std::vector<std::string_view>& names);
    static std::optional<EnvironmentType> ParseEnvironment(std::string_view value);
    static const char* Name(EnvironmentType type) { return type == EnvironmentType::Night ? "Night" : "Day"; }
    // The type stored under "DayNightValue" (default "Day").
    static EnvironmentType Load();
    static void Save(EnvironmentType type);
};

class Material_Color {
public:
    // "_Color" with the colour's red, green and blue and alpha 1.
    static void SetColor(Engine::Material& material, Engine::Color color);
    // "_Emission" with the colour, alpha included.
    static void SetEmissionColor(Engine::Material& material, Engine::Color color);
};

}  // namespace Tavorin
