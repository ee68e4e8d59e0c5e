/*
 * Turns the game's calls into events of the analytics suite. The public Send... methods shape
 * their arguments into named fields, with small builders for products, bundles and rewards, and
 * pass everything through one Send function to the engine's recorder. The whitelist level and
 * countries are the only state: they are shared by the whole program, reported when they change,
 * and put back by ResetForTests. The Send... methods need no earlier set-up call in this class.
 */
#include "src/ads/AnalyticsController.h"

#include "engine/core/TestReset.h"
#include "engine/services/Analytics.h"

namespace {

using Engine::AnalyticsArray;
using Engine::AnalyticsObject;
using Engine::AnalyticsValue;

constexpr std::string_view kSuite = "suite";

// The starting level is repeated in ResetForTests; change both together, or a test will begin from
// a different level than the program does.
AnalyticsPriorityLevel priorityLevel = AnalyticsPriorityLevel::Level3;
// Grows by appending only, so a country added twice is stored twice. ResetForTests empties it.
std::vector<std::string> whitelistCountries;

// The single way out to the recorder, so the service name is given in one place. The fields are
// taken by value and moved on; callers copy their string views into std::string first, so an event
// never points into a caller's buffer.
void Send(std::string_view event, AnalyticsObject fields) {
    Engine::Analytics::Get().Record(kSuite, event, std::move(fields));
}

// Keeps the order of the products. An empty list becomes an empty array, not a missing value.
AnalyticsValue ToValue(const std::vector<AnalyticsController::Product>& products) {
    AnalyticsArray out;
    out.reserve(products.size());
    for (const auto& p : products)
        out.emplace_back(AnalyticsObject{{"name", p.name}, {"type", p.type}, {"amount", p.amount}});
    return out;
}

// Both keys are written even when one side of the bundle is empty, so the shape of a bundle is the
// same in each event.
AnalyticsValue ToValue(const AnalyticsController::ProductBundle& bundle) {
    return AnalyticsObject{{"items", ToValue(bundle.items)},
                           {"currencies", ToValue(bundle.virtualCurrencies)}};
}

// The bundle is flattened here: items and currencies stand beside the reward's name instead of in
// an object of their own.
AnalyticsValue ToValue(const AnalyticsController::Reward& reward) {
    return AnalyticsObject{{"name", reward.name},
                           {"items", ToValue(reward.products.items)},
                           {"currencies", ToValue(reward.products.virtualCurrencies)}};
}

// A reward of exactly one item and no currency. ItemReward("Formula Unlocked", "Tea", "formula")
// gives the reward name "Formula Unlocked" and one item with name "Tea", type "formula" and amount
// 1.
AnalyticsController::Reward ItemReward(std::string name, std::string_view itemName, std::string type) {
    return {std::move(name), {{{std::string(itemName), std::move(type), 1}}, {}}};
}

// Coins count as a virtual currency, not an item: Coins(600) has no items and one currency with
// name "coin", type "coin" and amount 600. The amount is passed on unchecked.
AnalyticsController::ProductBundle Coins(int amount) {
    return {{}, {{"coin", "coin", amount}}};
}

// Shared by the three mission events, which differ in event name and in whether they carry a
// score.
void SendMission(std::string_view event, std::string_view missionType, std::string_view missionName,
                 std::string_view missionID, std::optional<std::int32_t> userScore, bool isTutorial) {
    AnalyticsObject fields{{"mission_type", std::string(missionType)},
                           {"mission_name", std::string(missionName)},
                           {"mission_id", std::string(missionID)}};
    // Tests whether a score is present, not its value: a score of 0 is sent, while std::nullopt
    // leaves the field out altogether.
    if (userScore) fields.push_back({"user_score", *userScore});
    fields.push_back({"is_tutorial", isTutorial});
    Send(event, std::move(fields));
}

// Coin spendings: the suite takes them without validating a store receipt.
void SendCoinSpending(std::string_view name, int price, std::string_view itemName, std::string itemType,
                      std::string_view location) {
    // What the player gets is always one piece without currencies. The price goes into "spent" as
    // a positive coin amount, so a price of 250 appears there as 250 coins, not -250.
    AnalyticsController::ProductBundle received{{{std::string(itemName), std::move(itemType), 1}}, {}};
    Send("economy", {{"name", std::string(name)},
                     {"spent", ToValue(Coins(price))},
                     {"received", ToValue(received)},
                     {"location", std::string(location)},
                     {"skip_validation", true}});
}

}  // namespace

void AnalyticsController::SendInterstitialShowEvent(std::string_view placement, std::string_view network) {
    Send("interstitial_show", {{"placement", std::string(placement)}, {"network", std::string(network)}});
}

void AnalyticsController::SendRewardVideoShowEvent(std::string_view placement, std::string_view network) {
    Send("rewarded_video_show", {{"placement", std::string(placement)}, {"network", std::string(network)}});
}

void AnalyticsController::SendRewardVideoCollectEvent(std::string_view placement,
                                                      const std::optional<Reward>& reward) {
    // Without a reward the "reward" key is still sent, holding an empty value. This differs from
    // "user_score" of the mission events, which disappears when there is none.
    Send("rewarded_video_collect",
         {{"placement", std::string(placement)}, {"reward", reward ? ToValue(*reward) : AnalyticsValue()}});
}

void AnalyticsController::SendRewardVideoCollectFormulaEvent(std::string_view placement,
                                                             std::string_view formulaName) {
    SendRewardVideoCollectEvent(placement, ItemReward("Formula Unlocked", formulaName, "formula"));
}

void AnalyticsController::SendRewardVideoCollectFoodEvent(std::string_view placement,
                                                          std::string_view foodName) {
    SendRewardVideoCollectEvent(placement, ItemReward("Food Cooldown Reset", foodName, "food"));
}

void AnalyticsController::SendRewardVideoCollectCoinEvent(std::string_view placement, int coinAmount) {
    // The only one of these shortcuts that rewards a currency; the others go through ItemReward
    // and report a single item.
    SendRewardVideoCollectEvent(placement, Reward{"Coin Rewarded", Coins(coinAmount)});
}

void AnalyticsController::SendRewardVideoCollectAnimalEvent(std::string_view placement,
                                                            std::string_view animalName) {
    SendRewardVideoCollectEvent(placement, ItemReward("Animal Rewarded", animalName, "animal"));
}

void AnalyticsController::SendRewardVideoCollectOutfitEvent(std::string_view placement,
                                                            std::string_view animalName) {
    SendRewardVideoCollectEvent(placement,
                                ItemReward("Animal Special Outfit Unlocked", animalName, "outfit"));
}

void AnalyticsController::SendMissionStartedEvent(std::string_view missionType, std::string_view missionName,
                                                  std::string_view missionID, bool isTutorial) {
    // A mission that has just started has no score yet, so std::nullopt keeps "user_score" out of
    // the event.
    SendMission("mission_started", missionType, missionName, missionID, std::nullopt, isTutorial);
}

void AnalyticsController::SendMissionCompletedEvent(std::string_view missionType,
                                                    std::string_view missionName, std::string_view missionID,
                                                    std::int32_t userScore, bool isTutorial) {
    SendMission("mission_completed", missionType, missionName, missionID, userScore, isTutorial);
}

void AnalyticsController::SendMissionAbandonedEvent(std::string_view missionType,
                                                    std::string_view missionName, std::string_view missionID,
                                                    std::int32_t userScore, bool isTutorial) {
    SendMission("mission_abandoned", missionType, missionName, missionID, userScore, isTutorial);
}

void AnalyticsController::SendItemActionedEvent(std::string_view action, std::string_view itemID,
                                                std::string_view itemName, std::string_view itemType) {
    Send("item_actioned", {{"action", std::string(action)},
                           {"item_id", std::string(itemID)},
                           {"item_name", std::string(itemName)},
                           {"item_type", std::string(itemType)}});
}

void AnalyticsController::SendShopEnteredEvent(std::string_view shopName) {
    Send("shop_entered", {{"shop_name", std::string(shopName)}});
}

void AnalyticsController::SendProductViewedEvent(std::string_view viewedProductID,
                                                 std::string_view viewedProductName) {
    Send("product_viewed",
         {{"product_id", std::string(viewedProductID)}, {"product_name", std::string(viewedProductName)}});
}

void AnalyticsController::SendDecorShopBoughtEconomyEvent(int price, std::string_view itemName) {
    SendCoinSpending("Decor Bought", price, itemName, "decor", "Decor Shop");
}

void AnalyticsController::SendFormulaBoughtEconomyEvent(int price, std::string_view itemName) {
    SendCoinSpending("Formula Bought", price, itemName, "formula", "Formula");
}

void AnalyticsController::SendUiInteractionEvent(std::string_view uiAction, std::string_view uiName,
                                                 std::string_view uiLocation) {
    Send("ui_interaction", {{"ui_action", std::string(uiAction)},
                            {"ui_name", std::string(uiName)},
                            {"ui_location", std::string(uiLocation)}});
}

void AnalyticsController::SendGameStartEvent() {
    Send("game_start", {});
}

// The action has finished by the time this returns. The check matters because calling an empty
// std::function throws std::bad_function_call.
void AnalyticsController::WhenInitialized(const std::function<void()>& action) {
    if (action) action();
}

// Stores the level before reporting it, and reports on each call, even when the level stays the
// same. The event carries the name from PriorityLevelName, not the number.
void AnalyticsController::SetWhitelistPriorityLevel(AnalyticsPriorityLevel level) {
    priorityLevel = level;
    Send("whitelist_priority_level", {{"level", std::string(PriorityLevelName(level))}});
}

// Adds to the list and never replaces it. The event names only the countries of this call: after
// "US" and "CA", a call with "DE" sends just "DE", while the stored list holds all three. An empty
// span changes nothing and sends nothing. The span must not view the stored list itself, because
// push_back may move its elements.
void AnalyticsController::AddWhitelistCountries(std::span<const std::string> countries) {
    if (countries.empty()) return;
    AnalyticsArray added;
    for (const std::string& country : countries) {
        whitelistCountries.push_back(country);
        added.emplace_back(country);
    }
    Send("whitelist_countries", {{"countries", std::move(added)}});
}

AnalyticsPriorityLevel AnalyticsController::WhitelistPriorityLevel() {
    return priorityLevel;
}

// Gives out the live list, not a copy: later additions show through the reference, and iterators
// into it may become invalid when the list grows.
const std::vector<std::string>& AnalyticsController::WhitelistCountries() {
    return whitelistCountries;
}

// The switch has no default, so a compiler can warn when a new level lacks a name. The views point
// at string literals and stay valid for the whole run.
std::string_view AnalyticsController::PriorityLevelName(AnalyticsPriorityLevel level) {
    switch (level) {
        case AnalyticsPriorityLevel::Level1:
            return "Level1";
        case AnalyticsPriorityLevel::Level2:
            return "Level2";
        case AnalyticsPriorityLevel::Level3:
            return "Level3";
        case AnalyticsPriorityLevel::Level4:
            return "Level4";
        case AnalyticsPriorityLevel::Level5:
            return "Level5";
    }
    // Reached only by a number cast to the enum that matches none of its levels.
    return "Level?";
}

void AnalyticsController::ResetForTests() {
    priorityLevel = AnalyticsPriorityLevel::Level3;
    whitelistCountries.clear();
}

namespace {
// Constructed during static initialisation, which hands ResetForTests to the engine's test reset
// without a call from elsewhere.
const Engine::TestReset testReset{"AnalyticsController", &AnalyticsController::ResetForTests};
}  // namespace
