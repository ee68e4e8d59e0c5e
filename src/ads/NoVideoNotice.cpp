/*
 * Shows the NO_VIDEO string each time the ad wrapper raises its no-video event, from Awake until
 * OnDestroy; with no notice set, the event passes silently.
 */
#include "src/ads/NoVideoNotice.h"

#include "src/ads/ShowAdManager.h"
#include "src/core/Notice.h"
#include "src/core/Strings.h"

namespace Tavorin {

using Managers::ShowAdManager;

void NoVideoNotice::Awake() {
    ShowAdManager::OnNoRewardedVideo.Add(this, &NoVideoNotice::OnNoRewardedVideo);
}

void NoVideoNotice::OnDestroy() {
    ShowAdManager::OnNoRewardedVideo.Remove(this, &NoVideoNotice::OnNoRewardedVideo);
}

void NoVideoNotice::OnNoRewardedVideo() {
    if (notice) notice->Show(Strings::Get("NO_VIDEO"));
}

}  // namespace Tavorin
