#pragma once
// The progress subsystem's part of the main scene: the currency bar and the energy revival.
//
//   ui.canvas/currency                          the bar (Currency), drawn above the screens
//   ui.canvas/currency/coin/icon                the coin icon, target of flying coins
//   ui.canvas/currency/coin/text                the coin counter
//   ui.canvas/currency/coin/button.plus         opens the 500-coin offer
//   ui.canvas/currency/coin/reward.popup/button.watch
//   ui.canvas/currency/energy                   the energy indicator, shown in the room only
//   ui.canvas/currency/energy/icon              the energy icon, target of energy drops
//   ui.canvas/currency/energy/clock             the countdown's fill (ReviveEnergy)
//   ui.canvas/currency/energy/text              a Text with the template "{0}/{1}" for the room
//   ui.canvas/currency/energy/clock/time        the countdown's "mm:ss"
//   ui.canvas/currency/energy/plus.button       a Button for the room's refill offer
//   revive.energy                               ReviveEnergy, on an object that is never hidden
namespace Tavorin {

struct SceneContext;

void BuildProgressScene(SceneContext& context);

}  // namespace Tavorin
