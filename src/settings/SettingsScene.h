#pragma once
// The settings subsystem's part of the main scene: the sound player and the settings popup.
//
//   ui.top/settings                              Settings (the dimmer over every screen)
//   ui.top/settings/panel/music|sound|vibrate    the toggles; each has a "knob"
//   ui.top/settings/panel/subtitle               the configured subtitle (hidden when empty)
//   ui.top/settings/panel/button.noads           opens the ad-free offer
//   ui.top/settings/panel/button.privacy         the consent form, where the ad service has one
//   ui.top/settings/panel/button.close
//   ui.top/settings/remove.ads                   the offer: watched.1, watched.2, button.watch,
//                                                button.close
//
// Every object named "button.settings" opens the popup: BindSettingsButtons, called once after
// every builder has run, wires them all.
namespace Tavorin {

struct SceneContext;

void BuildSettingsScene(SceneContext& context);
// Makes every settings button of the scene open the settings popup, and hands the popup the ad
// pacing its offer pays into.
void BindSettingsButtons(SceneContext& context);

}  // namespace Tavorin
