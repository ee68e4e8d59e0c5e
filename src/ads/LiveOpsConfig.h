#pragma once
// The game's tunable values: cooldowns, minimum levels, experiment switches and captions. Each is
// named by the remote configuration key it would be tuned under; the game assigns only these
// defaults and then reads the values.
#include <string>
#include <string_view>
#include <vector>

#include "src/ads/AnalyticsController.h"

class LiveOpsConfig {
public:
    LiveOpsConfig() = delete;

    struct Keys {
        static constexpr std::string_view testOptionsTitle = "test_options_title";
        static constexpr std::string_view adsBannerMinLevel = "ads_banner_min_level";
        static constexpr std::string_view adsIntMinSession = "ads_int_min_session";
        static constexpr std::string_view adsIntCooldownInt = "ads_int_cooldown_int";
        static constexpr std::string_view adsIntCooldownIngame = "ads_int_cooldown_ingame";
        static constexpr std::string_view adsRvCooldownInters = "ads_rv_cooldown_inters";
        static constexpr std::string_view rateusShow = "rateus_show";
        static constexpr std::string_view adsBannerPlacementIngame = "ads_banner_placement_ingame";
        static constexpr std::string_view adBreakIntTitle = "ad_break_int_title";
        static constexpr std::string_view adBreakIntSubtitle = "ad_break_int_subtitle";
        static constexpr std::string_view whiteListPriorityLevel = "whitelist_prioritylevel";
        static constexpr std::string_view additionalWhiteListCountries = "additional_whitelistcountries";
        static constexpr std::string_view tutorialsSwitch = "tutorials_switch";
        static constexpr std::string_view adbMergeGameplayExtension = "adb_merge_gameplay_extension";
        static constexpr std::string_view adbNewMiniGame = "adb_new_mini_game";
    };

    // Subtitle of the settings screen.
    static inline std::string testOptionsTitle;
    // The banner shows during the merge stage only from this level on.
    static inline int adsBannerMinLevel = 0;
    // Seconds since program start before any interstitial.
    static inline int adsIntMinSession = 0;
    // Seconds of the normal interstitial cooldown.
    static inline int adsIntCooldownInt = 15;
    // Seconds of the in-game interstitial cooldown.
    static inline int adsIntCooldownIngame = 45;
    // Seconds without interstitials after a granted rewarded video.
    static inline int adsRvCooldownInters = 30;
    // Intervals of the rating prompt.
    static inline std::vector<int> rateusShow{3, 3, 15, 50};
    // 1: the banner shows during the merge stage.
    static inline int adsBannerPlacementIngame = 1;
    // Ad-break caption of the merge screen.
    static inline std::string adBreakIntTitle = "Ad Break Time!";
    static inline std::string adBreakIntSubtitle;
    // The analytics suite's event filter.
    static inline AnalyticsPriorityLevel whiteListPriorityLevel = AnalyticsPriorityLevel::Level3;
    static inline std::vector<std::string> additionalWhiteListCountries;
    // 1: the guided tutorial runs.
    static inline int tutorialsSwitch = 1;
    // 1: the extended merge-stage variant.
    static inline int adbMergeGameplayExtension = 1;
    // 1: mini-game boards are generated at random.
    static inline int adbNewMiniGame = 1;

    // Back to the defaults above.
    static void ResetForTests();
};
