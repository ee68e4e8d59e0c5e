#pragma once
// The offer of the next legendary formula: its animal turning on a stand under a waving banner,
// and a button that unlocks it for a rewarded video.
#include <string>

#include "engine/core/Object.h"
#include "src/core/Node.h"

namespace Engine {
class SkeletalAnimation;
}
namespace Tavorin::Data {
class FormulaData;
}

namespace Tavorin::Screens {

class UnlockLegendFormulaPopup : public Node {
public:
    // The banner's clips, and its skeleton as this popup registers it.
    static constexpr const char* kFlyIn = "fly_in";
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kFlagSkeleton = "legend.flag";
    // Previews are drawn at 1/100 of their size.
    static constexpr float kPreviewScale = 100;

    // Set with the scene.
    Engine::SkeletalAnimation* flag = nullptr;
    Engine::GameObject* transformParent = nullptr;
    // The current preview; null at start.
    Engine::Ref<Engine::GameObject> previewModel;
    // The legendary formula on offer; null when there is none.
    Data::FormulaData* lockFormula = nullptr;

    // Replaces the preview by a copy of the prefab `preview`.
    void SetPreview(const std::string& preview);
    // Every showing plays the banner's entrance, then its idle sway.
    void OnEnable() override;

    // The banner's clips: it drops in from above with a bounce, then sways.
    static void RegisterFlagSkeleton();
};

}  // namespace Tavorin::Screens
