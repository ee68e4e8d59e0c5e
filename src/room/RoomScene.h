#pragma once
// The garden room's part of the main scene: the garden world and its camera, and the room screen.
//
//   room.view                                      the garden (RoomView)
//   room.view/areas/area.N                         the places of the slots (AnimalArea), N = 0..11
//   room.view/animals/animal.N                     the animal of slot N (Animal)
//   room.view/decor/<Name>                         decor items (DecorItem), hidden until unlocked
//   main.camera                                    MainCamera and its touch components
//   ui.canvas/room                                 the room screen (Room)
//   ui.canvas/room/panel                           its content panel
//   ui.canvas/room/panel/button.grow|button.find.formula|button.decor|button.book|button.tasks
//   ui.canvas/room/panel/button.daily|button.settings
//   ui.canvas/room/panel/Toggle Light              the day-night switch (DayNightButton)
//   ui.canvas/room/panel/popup.food                the feeding controls (FoodExpand)
//   ui.canvas/room/panel/popup.food/button.expand.feed
//   ui.canvas/room/panel/popup.food/panel/button.meat|button.plant
//   ui.canvas/room/panel/tutorial.grow|tutorial.find.formula   hints at the grow and find buttons
//   ui.canvas/room/tutorial.feed/button.ok
//   ui.canvas/room/not.enough.coin|not.available|out.of.formula
//   ui.canvas/room/popup.shop                      the decor shop (DecorShop), over the garden
//   ui.canvas/room/popup.shop/panel/button.offers  opens popup.decor over the shop
//   ui.canvas/room/popup.shop/panel/list/content/row.R/cell.C/item|bonus   row R of the grid
//   ui.canvas/room/popup.shop/Close Button
//   ui.canvas/room/popup.shop/notify.buy/button.buy|button.cancel   an item on offer (NotifyBuy)
//   ui.canvas/room/popup.decor/panel/offer.one/button.one.item     one item for coins
//   ui.canvas/room/popup.decor/panel/offer.three/button.three.items   three for a video
//   ui.canvas/room/popup.refill.energy/panel/button.watch|button.close
//   ui.canvas/room/refill.top/button.watch         the energy offer under the "+" of the bar
//   ui.canvas/room/popup.outfit/panel/button.close the selected animal's popup (PopupOutfit)
//   ui.canvas/room/popup.outfit/panel/outfit.normal|outfit.special/picture|button.unlock|
//       button.equip|button.unequip|equipped        its two outfits' cards
//   environment                                    the time of day (Environment)
//   directional.light                              the sun (LightConfig)
namespace Tavorin {

struct SceneContext;

void BuildRoomScene(SceneContext& context);

}  // namespace Tavorin
