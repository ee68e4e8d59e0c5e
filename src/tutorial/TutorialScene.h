#pragma once
// The guided tutorial's part of the main scene, built after the laboratory and the garden it
// points into.
//
//   ui.canvas/bottle.select/tutorial                      TutorialScreen (the script runner)
//   ui.canvas/bottle.select/tutorial/arrow.formula|cute|smart|strength|love   TutorialArrow
//   ui.canvas/bottle.select/tutorial/arrow.X/Text, Image, NewText            its two looks
//   ui.canvas/bottle.select/tutorial.mask                 TutorialMask, under the lab's hint
//   ui.canvas/room/tutorial.mask                          TutorialMask, under the garden's hints
//   .../tutorial.mask/left|right|top|bottom, block.click  its panels and its click blocker
namespace Tavorin {

struct SceneContext;

void BuildTutorialScene(SceneContext& context);

}  // namespace Tavorin
