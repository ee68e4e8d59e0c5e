#pragma once
// The card with the new animal's fun fact, shown after the reward is taken: its background
// unfolds from a line a moment after it appears.
#include "src/core/Node.h"

namespace Tavorin::Screens {

class FunFactPanel : public Node {
public:
    static constexpr float kUnfoldDelay = 1;
    static constexpr float kUnfoldSeconds = 0.5f;

    // Set with the scene.
    Text* title = nullptr;
    Text* content = nullptr;
    Node* bg = nullptr;

    // The unfolding; the text is scrolled back to its top once it is done.
    void ShowPanel();
};

}  // namespace Tavorin::Screens
