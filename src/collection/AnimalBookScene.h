#pragma once
// The animal book's part of the collection's scene:
//
//   ui.canvas/popup.animals.book                                the book (AnimalBookPopup)
//   ui.canvas/popup.animals.book/main/content/buttons/button.normal|button.rare|button.legend
//   ui.canvas/popup.animals.book/main/content/close.button
//   ui.canvas/popup.animals.book/main/content/Scroller          the rows (ScrollList)
//   ui.canvas/popup.animals.book/main/content/Scroller/content/book.item.N/merge.button
//   ui.canvas/popup.animals.book/popup.merge.animal/panel/button.merge|button.cancel|button.claim
//   ui.canvas/popup.animals.book/popup.collect.animal/panel/button.growanother|button.get1now|close.button
namespace Engine {
class GameObject;
}

namespace Tavorin {

struct UiBuilder;
namespace Screens {
class AnimalBookPopup;
}

Screens::AnimalBookPopup* BuildAnimalBook(UiBuilder& kit, Engine::GameObject* canvas);

}  // namespace Tavorin
