#pragma once
// The development tools' part of the main scene. The development screen is built in every run
// but listens only in a development run (--dev); the cheats and the two checks exist only there.
//
//   ui.top/development                      DevelopmentScreen (over a dimmer)
//   ui.top/development/panel/ads.off        the ad-off switch (DisableAdTonggle)
//   ui.top/development/panel/list           the board tables; cells "board.N" with "text" and
//                                           "button.play"
//   ui.top/development/panel/button.random  TestAd's draws;  panel/button.close
//   ui.top/development/panel/test.move, test.target   Test's picture and its goal (M key)
//   dev.cheat                               Cheat (A: auto-merge, C: coins)
namespace Tavorin {

struct SceneContext;

void BuildDevToolsScene(SceneContext& context);

}  // namespace Tavorin
