#pragma once
// The game's only access to the publisher's analytics suite. Every Send... builds one suite event
// and hands it to the analytics recorder at once; nothing is kept or retried here.
//
//     AnalyticsController::SendRewardVideoCollectCoinEvent("merge3_claim_x3", 600);
//     AnalyticsController::SendUiInteractionEvent("click", "claimx3.button",
//                                                 "ui.canvas/board.game/claimx3.button");
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The suite's whitelist priority levels: events of a level above the configured one are filtered
// out for countries outside the whitelist.
enum class AnalyticsPriorityLevel { Level1 = 1, Level2, Level3, Level4, Level5 };

class AnalyticsController {
public:
    AnalyticsController() = delete;

    // An item or a virtual currency of a product bundle.
    struct Product {
        std::string name;
        std::string type;
        int amount = 0;
    };
    struct ProductBundle {
        std::vector<Product> items;
        std::vector<Product> virtualCurrencies;
    };
    struct Reward {
        std::string name;
        ProductBundle products;
    };

    static void SendInterstitialShowEvent(std::string_view placement, std::string_view network);
    static void SendRewardVideoShowEvent(std::string_view placement, std::string_view network);
    // Pass std::nullopt for a video that rewards nothing countable.
    static void SendRewardVideoCollectEvent(std::string_view placement, const std::optional<Reward>& reward);
    static void SendRewardVideoCollectFormulaEvent(std::string_view placement, std::string_view formulaName);
    static void SendRewardVideoCollectFoodEvent(std::string_view placement, std::string_view foodName);
    static void SendRewardVideoCollectCoinEvent(std::string_view placement, int coinAmount);
    static void SendRewardVideoCollectAnimalEvent(std::string_view placement, std::string_view animalName);
    static void SendRewardVideoCollectOutfitEvent(std::string_view placement, std::string_view animalName);

    static void SendMissionStartedEvent(std::string_view missionType, std::string_view missionName,
                                        std::string_view missionID, bool isTutorial);
    static void SendMissionCompletedEvent(std::string_view missionType, std::string_view missionName,
                                          std::string_view missionID, std::int32_t userScore,
                                          bool isTutorial);
    static void SendMissionAbandonedEvent(std::string_view missionType, std::string_view missionName,
                                          std::string_view missionID, std::int32_t userScore,
                                          bool isTutorial);

    static void SendItemActionedEvent(std::string_view action, std::string_view itemID,
                                      std::string_view itemName, std::string_view itemType);
    static void SendShopEnteredEvent(std::string_view shopName);
    static void SendProductViewedEvent(std::string_view viewedProductID, std::string_view viewedProductName);
    static void SendDecorShopBoughtEconomyEvent(int price, std::string_view itemName);
    static void SendFormulaBoughtEconomyEvent(int price, std::string_view itemName);
    static void SendUiInteractionEvent(std::string_view uiAction, std::string_view uiName,
                                       std::string_view uiLocation);

    // The game start, once the ad service is up.
    static void SendGameStartEvent();

    // The event filter. The local suite is ready from the start, so WhenInitialized runs `action`
    // at once; it stays the way to wait for a suite that initialises on its own.
    static void WhenInitialized(const std::function<void()>& action);
    static void SetWhitelistPriorityLevel(AnalyticsPriorityLevel level);
    static void AddWhitelistCountries(std::span<const std::string> countries);
    static AnalyticsPriorityLevel WhitelistPriorityLevel();
    static const std::vector<std::string>& WhitelistCountries();
    // "Level3" for Level3; the name of a value outside the list is "Level?".
    static std::string_view PriorityLevelName(AnalyticsPriorityLevel level);

    static void ResetForTests();
};
