#pragma once
// One row of the animal book: the animal's name trailed by a dotted line, two slots that fill with
// its picture as copies are made, its grown form, and the action that fits: nothing yet, get a
// second copy, or merge the two.
#include <string>

#include "src/core/Node.h"

namespace Tavorin {
class Button;
}
namespace Tavorin::Data {
class AnimalBookItemData;
}

namespace Tavorin::Screens::Elements {

class AnimalBookItem : public Node {
public:
    static constexpr int kFillerMarks = 53;

    // Set with the scene.
    Text* animalNameText = nullptr;
    Node* check1 = nullptr;
    Node* check2 = nullptr;
    Node* check1Done = nullptr;
    Node* check2Done = nullptr;
    Node* animal1ShadowImage = nullptr;
    Node* animal2ShadowImage = nullptr;
    Node* animal1Image = nullptr;
    Node* animal2Image = nullptr;
    Node* mergedAnimalImageShadow = nullptr;
    Node* mergedAnimalImage = nullptr;
    Node* mergeNotAvailable = nullptr;
    Node* merge1 = nullptr;
    Button* mergeButton = nullptr;
    // The record shown; owned by the book.
    const Data::AnimalBookItemData* data = nullptr;

    // " _ _ ... _": the dotted line after the name, cut where the name's field ends.
    static const std::string& Filler();

    void SetData(const Data::AnimalBookItemData* record);
    int GetCreatedAnimalQty() const;
    void OnMergeButtonClicked();
};

}  // namespace Tavorin::Screens::Elements
