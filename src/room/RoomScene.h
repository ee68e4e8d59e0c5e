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
//   ui.canvas/room/panel/button.grow|button.find.formula|button.decor|button.book
//   ui.canvas/room/panel/button.daily|button.settings
//   ui.canvas/room/panel/Toggle Light              the day-night switch (DayNightButton)
//   ui.canvas/room/panel/popup.food                the feeding controls (FoodExpand)
//   ui.canvas/room/panel/popup.food/button.expand.feed
//   ui.canvas/room/panel/popup.food/panel/button.meat|button.plant
//   ui.canvas/room/panel/tutorial.grow|tutorial.find.formula   hints at the grow and find buttons
//   ui.canvas/room/tutorial.feed/button.ok
//   ui.canvas/room/not.enough.coin|not.available|out.of.formula
//   ui.canvas/room/popup.decor/panel/button.one.item|button.three.items|button.close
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
