#pragma once
// One row of the development screen's board list: the table's name and index, and a button that
// starts that board.
#include <string>

#include "src/core/Node.h"

namespace Tavorin {
class Button;
}

namespace Tavorin::Development {

class DevelopmentScreen;

class MiniGameItemDev : public Node {
public:
    // Set with the scene.
    Text* animalName = nullptr;
    Button* unlockButton = nullptr;
    DevelopmentScreen* screen = nullptr;
    int Index = 0;

    void SetData(const std::string& name, int index);
    void StartGame();
};

}  // namespace Tavorin::Development
