/*
 * Translates the game's haptic type into the engine's kind and plays it if the vibration setting
 * allows.
 */
#include "src/settings/HapticsManager.h"

#include <optional>

#include "engine/services/Haptics.h"
#include "src/settings/SoundsManager.h"

namespace Tavorin::Managers {
namespace {

std::optional<Engine::HapticKind> KindOf(HapticTypes type) {
    using Engine::HapticKind;
    // With no default case, a compiler can warn when a new type is left out. Values outside the
    // enum match no case and reach the nullopt below, as None does.
    switch (type) {
        case HapticTypes::Selection:
            return HapticKind::Selection;
        case HapticTypes::Success:
            return HapticKind::Success;
        case HapticTypes::Warning:
            return HapticKind::Warning;
        case HapticTypes::Failure:
            return HapticKind::Failure;
        case HapticTypes::LightImpact:
            return HapticKind::LightImpact;
        case HapticTypes::MediumImpact:
            return HapticKind::MediumImpact;
        case HapticTypes::HeavyImpact:
            return HapticKind::HeavyImpact;
        case HapticTypes::RigidImpact:
            return HapticKind::RigidImpact;
        case HapticTypes::SoftImpact:
            return HapticKind::SoftImpact;
        case HapticTypes::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

void HapticsManager::Haptic(HapticTypes type) {
    // The setting is read on each call, so a change applies from the next pulse.
    if (!SoundsManager::IsVibrateEnable()) return;
    if (auto kind = KindOf(type)) Engine::Haptics::Play(*kind);
}

}  // namespace Tavorin::Managers
