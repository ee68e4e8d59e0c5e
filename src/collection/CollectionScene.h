#pragma once
// The collection's popups, which the room opens: the rate popup on the top canvas; the animal book,
// the daily-reward popup and the task list over the screens (the book's paths in AnimalBookScene.h).
//
//   ui.top/rate.popup                                    the rate popup (RatePopup)
//   ui.canvas/popup.daily                                the login calendar (PopupDailyReward)
//   ui.canvas/popup.daily/content/daily.rewards/day.N    its day cards (DailyRewardButton), N = 1..7
//   ui.canvas/popup.daily/content/tap.to.collect         shown while a day is due
//   ui.canvas/popup.daily/content/button.close           the way back, shown otherwise
//   ui.canvas/popup.tasks                                the task list (TasksPopup)
//   ui.canvas/popup.tasks/content/tasks/task.N           its rows (Task), N = 0.., animal tasks first
//   ui.canvas/popup.tasks/content/tasks/task.N/button.claim   shown once a goal is reached
//   ui.canvas/popup.tasks/content/button.close
#include "src/core/SceneContext.h"

namespace Tavorin {

void BuildCollectionScene(SceneContext& context);

}  // namespace Tavorin
