#pragma once
// One task as a row: its title (with a green done/total counter when it has several parts or is a
// formula task), its coin reward or the kind of formula it gives, and a done mark.
#include "src/core/Node.h"

namespace Engine {
struct Sprite;
}

namespace Tavorin::Data {
class TaskData;
}

namespace Tavorin::Screens::Elements {

class Task : public Node {
public:
    // Set with the scene.
    Node* completeCheck = nullptr;
    Text* taskText = nullptr;
    Text* rewardText = nullptr;
    Node* coinImage = nullptr;
    Node* formulaImageRare = nullptr;
    Node* formulaImageSpecial = nullptr;
    Text* formulaText = nullptr;
    const Engine::Sprite* doneSprite = nullptr;  // the row's background once done

    Data::TaskData* taskData = nullptr;

    void SetData(Data::TaskData* data);
    void SetTaskDone();
};

}  // namespace Tavorin::Screens::Elements
