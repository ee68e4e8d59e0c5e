#pragma once
// The laboratory's part of the main scene: the bottle screen, the formula panel and the legendary
// offer popup.
//
//   ui.canvas/bottle.select                             the laboratory (BottleScreen)
//   ui.canvas/bottle.select/garden.button               back to the garden
//   ui.canvas/bottle.select/button.formula              opens the formula panel (child "off", "notifi")
//   ui.canvas/bottle.select/selected.formula            the selected formula's picture
//   ui.canvas/bottle.select/guide                       the recipe of the selected formula
//   ui.canvas/bottle.select/slots/slot.N/part           the bottles poured so far (N = 0..3)
//   ui.canvas/bottle.select/creator.part/main.bottle    the main bottle (MainBottle)
//   ui.canvas/bottle.select/creator.part/bottles/bottle.happy|mind|strength|lovely
//   ui.canvas/bottle.select/creator.part/bottles/button.cute|smart|strength|love   hold to pour
//   ui.canvas/bottle.select/complete                    shown once the cell exists
//   ui.canvas/bottle.select/create.fail                 the wrong-mixture banner
//   ui.canvas/bottle.select/next.button                 grow the cell (child "off")
//   ui.canvas/bottle.select/tutorial.choose.formula     the one-time hint at the formula button
//   ui.canvas/panel.formula                             the formula panel (FormulaPanel)
//   ui.canvas/panel.formula/close.button, grow.now.button
//   ui.canvas/panel.formula/panel.details/buttons/normal.button|rare.button|legend.button
//   ui.canvas/panel.formula/panel.details/normal.formula/new.formula.button
//   ui.canvas/panel.formula/panel.details/rare.formula/buy.formula.button
//   ui.canvas/panel.formula/panel.details/legend.formula/legend.formula.unlock
//   ui.canvas/panel.formula/panel.details/<page>/list/content   the items of a page
//   ui.canvas/unlock.legend                             the legendary offer (UnlockLegendFormulaPopup)
//   ui.canvas/unlock.legend/panel/watch.button, close.button
namespace Tavorin {

struct SceneContext;

void BuildLabScene(SceneContext& context);

}  // namespace Tavorin
