/*
 * Finds the network by looking up the ad manager's rewarded unit among the loaded ads; no manager,
 * no entry or an empty name all give kUnknownNetwork.
 */
#include "src/progress/RewardedNetwork.h"

#include "src/ads/ShowAdManager.h"

namespace Tavorin {

std::string RewardedNetwork() {
    using Managers::ShowAdManager;
    const auto& loaded = ShowAdManager::loadedAdUnitInfo;
    // The unit is read through the instance, so that is tested first.
    const auto it = ShowAdManager::instance ? loaded.find(ShowAdManager::instance->rewardedAdUnit) : loaded.end();
    if (it == loaded.end() || it->second.network.empty()) return std::string(ShowAdManager::kUnknownNetwork);
    return it->second.network;
}

}  // namespace Tavorin
