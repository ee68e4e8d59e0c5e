#pragma once
// The daily-reward popup's part of the scene:
//
//   ui.canvas/popup.daily                                the popup (PopupDailyReward), dimmed
//   ui.canvas/popup.daily/content                        its panel
//   ui.canvas/popup.daily/content/daily.rewards/day.N    the day cards (DailyRewardButton), N = 1..7
//   ui.canvas/popup.daily/content/tap.to.collect         shown while a day is due
//   ui.canvas/popup.daily/content/button.close           the way back, shown otherwise
namespace Engine {
class GameObject;
}

namespace Tavorin {

struct UiBuilder;
namespace Screens {
class PopupDailyReward;
}

Screens::PopupDailyReward* BuildDailyRewardPopup(UiBuilder& kit, Engine::GameObject* uiCanvas);

}  // namespace Tavorin
