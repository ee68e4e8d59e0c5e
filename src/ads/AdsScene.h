#pragma once
// The ads subsystem's part of the main scene: the overlay that draws the local ad network's ads
// above every canvas, the ad pacing with its loading overlay, and the ad mediation wrapper.
namespace Tavorin {

struct SceneContext;

void BuildAdsScene(SceneContext& context);

}  // namespace Tavorin
