#include "src/devtools/MiniGameItemDev.h"

#include "src/devtools/DevelopmentScreen.h"

namespace Tavorin::Development {

void MiniGameItemDev::SetData(const std::string& name, int index) {
    Index = index;
    // The label has no tab stops: the gap is spaces.
    if (animalName) animalName->SetText(name + "   " + std::to_string(index));
}

void MiniGameItemDev::StartGame() {
    if (screen) screen->StartGame(Index);
}

}  // namespace Tavorin::Development
