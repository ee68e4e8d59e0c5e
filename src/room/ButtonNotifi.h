#pragma once
// An attention animation on a room button: it plays whenever the button shows and stops, with the
// button back at rest, once the button is clicked.
#include "src/core/Node.h"

namespace Engine {
class ClipAnimation;
}

namespace Tavorin::Entities {

class ButtonNotifi : public Node {
public:
    // Set with the scene: the clip and the node it moves.
    Engine::ClipAnimation* alertAnim = nullptr;
    Node* animated = nullptr;

    void OnClicked();

    void OnEnable() override;
};

}  // namespace Tavorin::Entities
