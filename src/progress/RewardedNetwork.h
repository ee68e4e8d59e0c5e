#pragma once
// The progression service's ad events name the network of the rewarded video on offer.
#include <string>

namespace Tavorin {

// The network that filled the loaded rewarded video, "unknown" before one has loaded.
std::string RewardedNetwork();

}  // namespace Tavorin
