/*
 * Matches enumeration names, keeps the day or night choice in the preferences as a name, and
 * writes colours to material properties. Loading sends the stored text through the general parser,
 * so an unknown name is logged and then read as day.
 */
#include "src/core/Helpers.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin {

std::optional<int> EnvironmentEx::ParseEnum(std::string_view value, const std::vector<std::string_view>& names) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        // tolower is undefined for negative values other than EOF, so each char passes through
        // unsigned char first.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    std::string want = lower(value);
    for (size_t i = 0; i < names.size(); ++i)
        if (lower(names[i]) == want) return static_cast<int>(i);
    Engine::Log::Error("\"", value, "\" names no value of the enumeration");
    return std::nullopt;
}

std::optional<EnvironmentType> EnvironmentEx::ParseEnvironment(std::string_view value) {
    // The order must follow EnvironmentType, because the index found is cast to it: "night" gives
    // 1, Night.
    auto v = ParseEnum(value, {"Day", "Night"});
    if (!v) return std::nullopt;
    return static_cast<EnvironmentType>(*v);
}

EnvironmentType EnvironmentEx::Load() {
    std::string stored = Engine::Prefs::GetString(PrefKeys::DayNightValue, "Day");
    return ParseEnvironment(stored).value_or(EnvironmentType::Day);
}

void EnvironmentEx::Save(EnvironmentType type) { Engine::Prefs::SetString(PrefKeys::DayNightValue, Name(type)); }

void Material_Color::SetColor(Engine::Material& material, Engine::Color color) {
    material.SetColor("_Color", color.WithAlpha(1));
}

void Material_Color::SetEmissionColor(Engine::Material& material, Engine::Color color) {
    material.SetColor("_Emission", color);
}

}  // namespace Tavorin
