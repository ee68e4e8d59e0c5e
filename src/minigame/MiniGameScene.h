#pragma once
// The mini-game's part of the main scene: the board creator (world) with the board template, and
// the screen over the board.
//
//   minigame                                   BoardGameCreator; the board below it when made
//   minigame/board                             Board, BoardGenerator, DragHandler
//   minigame/board/item.N                      the items, N counting from 0 in creation order
//   minigame/board/cell.X.Y                    the tile under cell (X, Y)
//   minigame/board/character, spawn            the animated character and where items jump from
//   minigame/board/progress/slider/l1|l2|l3    the level markers (LevelNode), random boards only
//   minigame/board/progress/slider/move_icon   the level icon, shown while it flies
//   minigame/board/progress/goal               the goal caption of designed boards
//   minigame/board/tutorial/hand               the tutorial's hand
//   ui.canvas/board.game                       BoardGameScreen
//   ui.canvas/board.game/back.button           leave without winning
//   ui.canvas/board.game/button.settings       the settings popup
//   ui.canvas/board.game/win                   the won formula and its reward
//   ui.canvas/board.game/win/card/coin.text, win/back.to.room.button, grow.now.button, claimx3.button,
//   ui.canvas/board.game/win/close.button
namespace Tavorin {

struct SceneContext;

void BuildMiniGameScene(SceneContext& context);

}  // namespace Tavorin
