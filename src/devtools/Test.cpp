/*
 * Replays a two-axis tween on a key press. Start records the rest position that Update restores
 * before a run, so repeated presses begin at the same point.
 */
#include "src/devtools/Test.h"

#include "engine/input/Input.h"
#include "engine/tween/Ease.h"

namespace Tavorin::Development {

void Test::Start() {
    if (moveNode) startPos = moveNode->GetPosition();
}

void Test::Update() {
    if (!moveNode || !desNode || !Engine::Input::GetKeyDown("M")) return;
    Node* node = moveNode;
    // Running tweens are stopped first; one left alive would go on writing the position.
    node->StopTweens(false, false);
    node->SetPosition(startPos);
    const Vector3 target = desNode->GetPosition();
    node->CreateSequence()
        .Append(Engine::Tween::Value(startPos.x, target.x, [node](float x) { node->SetPositionX(x); }, kMoveTime)
                    .SetEase(Engine::Ease::InBack))
        .Join(Engine::Tween::Value(startPos.y, target.y, [node](float y) { node->SetPositionY(y); }, kMoveTime));
}

}  // namespace Tavorin::Development
