/*
 * Swaps the animal preview on its stand and drives the banner, whose two clips are computed in
 * code rather than loaded. RegisterFlagSkeleton() registers those clips under kFlagSkeleton, once;
 * later calls find them and return.
 */
#include "src/lab/UnlockLegendFormulaPopup.h"

#include <cmath>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"

namespace Tavorin::Screens {

void UnlockLegendFormulaPopup::SetPreview(const std::string& preview) {
    Engine::Scene& scene = *gameObject()->scene();
    if (Engine::GameObject* previous = previewModel.Get()) scene.Destroy(previous);
    // Cleared before the new copy is made, so a prefab that fails to instantiate leaves no preview
    // instead of the destroyed one.
    previewModel.Reset();
    Engine::GameObject* model = scene.Instantiate(preview, transformParent ? transformParent : gameObject());
    if (!model) return;  // reported by the scene
    model->transform()->SetLocalPosition({0, 0, 0});
    model->transform()->SetLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
    previewModel = model;
}

void UnlockLegendFormulaPopup::OnEnable() {
    if (!flag) return;
    flag->ClearTracks();
    flag->SetAnimation(0, kFlyIn, false);
    flag->AddAnimation(1, kIdle, true, 0);
}

void UnlockLegendFormulaPopup::RegisterFlagSkeleton() {
    if (Engine::SkeletonData::Find(kFlagSkeleton)) return;
    Engine::SkeletonData::Register(
        kFlagSkeleton, {{kFlyIn, 0.6f,
                         [](Engine::SkeletonPose& pose, float t) {
                             // The offset falls from 260 at t = 0 to 0 at t = 1.
                             pose.Move("", {0, 260 * (1 - Engine::Evaluate(Engine::Ease::OutBounce, t)), 0});
                         }},
                        {kIdle, 2.4f, [](Engine::SkeletonPose& pose, float t) {
                             // One full sine turn starts and ends at 0, so the loop has no jump.
                             pose.Rotate("", {0, 0, 2.5f * std::sin(t * 2 * Engine::kPi)});
                         }}});
}

}  // namespace Tavorin::Screens
