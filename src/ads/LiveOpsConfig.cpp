/*
 * Copies the tunable values once during static initialisation and writes that copy back on a test
 * reset, so values one test assigns do not carry over.
 */
#include "src/ads/LiveOpsConfig.h"

#include <tuple>

#include "engine/core/TestReset.h"

namespace {

// Every value as the program starts (the header's defaults are initialised before this).
auto Values() {
    // std::tie gives references, so one list serves both for reading the defaults and for
    // assigning them back.
    return std::tie(LiveOpsConfig::testOptionsTitle, LiveOpsConfig::adsBannerMinLevel,
                    LiveOpsConfig::adsIntMinSession, LiveOpsConfig::adsIntCooldownInt,
                    LiveOpsConfig::adsIntCooldownIngame, LiveOpsConfig::adsRvCooldownInters,
                    LiveOpsConfig::rateusShow, LiveOpsConfig::adsBannerPlacementIngame,
                    LiveOpsConfig::adBreakIntTitle, LiveOpsConfig::adBreakIntSubtitle,
                    LiveOpsConfig::whiteListPriorityLevel, LiveOpsConfig::additionalWhiteListCountries,
                    LiveOpsConfig::tutorialsSwitch, LiveOpsConfig::adbMergeGameplayExtension,
                    LiveOpsConfig::adbNewMiniGame);
}

// make_tuple stores copies, which later assignments to the config cannot change.
const auto defaults = std::apply([](const auto&... value) { return std::make_tuple(value...); }, Values());

}  // namespace

void LiveOpsConfig::ResetForTests() {
    Values() = defaults;
}

namespace {
const Engine::TestReset testReset{"LiveOpsConfig", &LiveOpsConfig::ResetForTests};
}  // namespace
