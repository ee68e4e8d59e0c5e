#pragma once
// A motion check of a development run: the M key puts moveNode back where it started and sends
// it to desNode, x with an in-back ease and y linear, in half a second.
#include "src/core/Node.h"

namespace Tavorin::Development {

class Test : public Node {
public:
    static constexpr float kMoveTime = 0.5f;

    // Set with the scene.
    Node* moveNode = nullptr;
    Node* desNode = nullptr;
    Vector3 startPos;

    void Start() override;
    void Update() override;
};

}  // namespace Tavorin::Development
