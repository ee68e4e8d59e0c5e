#pragma once
// Every preference key the game uses, in one place, so that no key is spelled twice and no two
// subsystems collide. Fixed keys are constants; keys built from a name or a number are functions.
// Names go in exactly as stored in the data asset or scene object, case included; numbers are
// plain decimal without leading zeros.
#include <string>
#include <string_view>

namespace Tavorin::PrefKeys {

namespace Detail {
template <class... Parts>
std::string Join(const Parts&... parts) {
    std::string key;
    (key.append(std::string_view(parts)), ...);
    return key;
}
}  // namespace Detail

// Economy and energy.
inline constexpr std::string_view CoinValue = "coin_value";  // int: coin balance (0)
inline constexpr std::string_view Energy = "energy";         // int: energy points (20)
// String, a decimal real number: time stamp of the last energy bookkeeping (tested for existence).
inline constexpr std::string_view OldTime = "old_time";
// Float: seconds left until the next energy point (120).
inline constexpr std::string_view CurrentCountdownTimeEnergy = "CurrentCountdownTime_Energy";

// Sound and haptics switches, int 1/0, default 1.
inline constexpr std::string_view SoundEnable = "sound_enable";      // sound effects on
inline constexpr std::string_view MusicEnable = "music_enable";      // music on
inline constexpr std::string_view VibrateEnable = "vibrate_enable";  // vibration on

// Daily ad counters, int (0): interstitials / rewarded videos shown on that calendar day.
inline std::string ShowInter(int day, int month) {
    return Detail::Join("show_inter_", std::to_string(day), "_", std::to_string(month));
}
inline std::string ShowRewarded(int day, int month) {
    return Detail::Join("show_rewarded_", std::to_string(day), "_", std::to_string(month));
}

// Levels and formulas.
inline constexpr std::string_view CurrentLevel = "current_level";  // int: number of finished levels (0)
// Int 1/0: the formula is unlocked.
inline std::string Unlock(std::string_view formulaName) {
    return Detail::Join("unlock_", formulaName);
}
// Int: position of the formula in unlock order (0).
inline std::string UnlockOrder(std::string_view formulaName) {
    return Detail::Join("unlock_order_", formulaName);
}
inline constexpr std::string_view CurrentUnlockOrder =
    "current_unlock_order";  // int: last unlock position handed out (0)
// Int 1/0: the formula's animal has been completed.
inline std::string MergeDone(std::string_view formulaName) {
    return Detail::Join("merge_done_", formulaName);
}
// Int: index of the next fun fact of a species, by its AnimalType member name ("Dog_info") (0).
inline std::string AnimalInfo(std::string_view animalTypeName) {
    return Detail::Join(animalTypeName, "_info");
}
inline constexpr std::string_view CurrentFunFact = "current_ff";  // int: current fun-fact index (0)
// String "love", "like" or "dislike": the player's last rating of the formula's animal.
inline std::string Rate(std::string_view formulaName) {
    return Detail::Join("rate_", formulaName);
}

// Laboratory tutorials and choices, int 1/0 (0).
inline constexpr std::string_view ShowTutorialChooseFormula =
    "show_tutorial_choose_formula";  // choose-formula tutorial shown
inline constexpr std::string_view BuyFormulaTutorialDone =
    "buy_formula_tutorial_done";  // buy-formula tutorial done
// The next laboratory visit keeps the previous formula choice.
inline constexpr std::string_view CollectShowPrev = "collect_show_prev";

// Animal book, int 1/0 (0).
// The animal was collected from the book.
inline std::string CollectAnimal(std::string_view animalName) {
    return Detail::Join("collect_animal_", animalName);
}
// The animal was merged in the book.
inline std::string BookMerged(std::string_view animalName) {
    return Detail::Join("book_merged_", animalName);
}

// Garden room prompts.
// Int 1/0: the legendary-formula offer of that level was shown.
inline std::string ShowUnlockLegendRoom(int level) {
    return Detail::Join("show_unlock_legend_room_", std::to_string(level));
}
inline constexpr std::string_view ShowTutorialFeed = "show_tutorial_feed";  // int 1/0: feeding tutorial shown
// String day/month/year: date, by the daily reward's clock, on which its popup was last considered
// (tested for existence).
inline constexpr std::string_view DayOpenApp = "day_open_app";
inline constexpr std::string_view ShowRate = "show_rate";  // int: times the rate popup was offered (0)
inline constexpr std::string_view ShowRateLegend =
    "show_rate_legend";  // int 1/0: rate popup offered after a legendary animal
inline constexpr std::string_view IsGameRated = "is_game_rated";  // int 1/0: the player rated the game

// Daily reward.
inline constexpr std::string_view DailyRewardedDay =
    "daily_rewarded_day";  // int: last daily-reward day taken (0)
// String day/month/year: date of the last daily reward (tested for existence).
inline constexpr std::string_view DailyRewardedDate = "daily_rewarded_date";

// Feeding: string, a decimal 64-bit date value: end of that food's cooldown (tested for existence).
inline std::string FoodEnd(std::string_view foodButtonKey) {
    return Detail::Join(foodButtonKey, "_end");
}

// Decor: int 1/0: the decor item of that room (Room1 to Room4) is unlocked.
inline std::string DecorUnlocked(std::string_view roomName, std::string_view decorObjectName) {
    return Detail::Join(roomName, "_", decorObjectName);
}
// String "Day" or "Night": current environment ("Day").
inline constexpr std::string_view DayNightValue = "DayNightValue";

// Tasks.
// Int 1/0: the task is unlocked.
inline std::string TaskUnlocked(std::string_view taskId) {
    return Detail::Join(taskId, "_isunlocked");
}
// Int 1/0: the task's reward was claimed.
inline std::string TaskClaimed(std::string_view taskId) {
    return Detail::Join(taskId, "_isclaimed");
}
// Int 1/0: the numbered part of the task is done.
inline std::string TaskPart(std::string_view taskId, int number) {
    return Detail::Join(taskId, "_", std::to_string(number));
}
inline constexpr std::string_view CurrentTaskId = "current_task_id";        // int: current task (0)
inline constexpr std::string_view CompletedTaskNum = "completed_task_num";  // int: tasks completed (0)
inline constexpr std::string_view HasDecorTask = "has_decor_task";    // int 1/0: a decor task is pending
inline constexpr std::string_view DecorTaskDone = "decor_task_done";  // int 1/0: the decor task is done

// Mini-game.
inline constexpr std::string_view CurrentMiniGame =
    "current_mini_game";  // int: index of the current board (0)
// Int 1/0: remotely configured new-board switch, copied in when a board is created (1).
inline constexpr std::string_view IsNewGame = "IS_NEW_GAME";

// Ads.
inline constexpr std::string_view WatchRmAds30m =
    "watch_rm_ads_30m";  // int: rewarded videos towards an ad-free period (0)
inline constexpr std::string_view RewardedCountAll =
    "rewarded_count_all";  // int: rewarded videos completed in total (0)
inline constexpr std::string_view DisableAdDev =
    "Disable_Ad_dev";  // int 1/0: development switch that turns ads off

// Development tools.
inline constexpr std::string_view DisplayLevel = "display_level";  // int: level shown by the demo board (0)

}  // namespace Tavorin::PrefKeys
