#pragma once
// The praise words of the merge stage ("Cool", "Nice", ...), one above the first cell of each new
// stage. The words are interface text: positions are given in the stage's space and the word is
// drawn at that point of the screen.
#include "engine/routine/Routine.h"
#include "src/core/Node.h"

namespace Engine {
class ClipAnimation;
class Transform;
}  // namespace Engine

namespace Tavorin {

class MergeEffectText : public Node {
public:
    static constexpr float kShowSeconds = 1;

    // The word's one-shot animation, set with the scene.
    Engine::ClipAnimation* effect = nullptr;

    // Shows the word and replays its animation; it hides kShowSeconds after a call. A second call
    // within that time restarts the animation but not the timer of the first.
    void Show();

private:
    Engine::Routine HideLater();
};

class EffectTexts : public Node {
public:
    enum class EType { Cool = 0, Nice = 1, Amazing = 2, Wow = 3, Perfect = 4 };
    // Canvas units kept free between a word and the screen's edge.
    static constexpr float kMargin = 32;

    // Set with the scene.
    MergeEffectText* amazing = nullptr;
    MergeEffectText* cool = nullptr;
    MergeEffectText* nice = nullptr;
    MergeEffectText* perfect = nullptr;
    MergeEffectText* wow = nullptr;
    // The space positions are given in (the merge stage); none: the texts' own space.
    Engine::Transform* space = nullptr;

    // The word of `type` (an EType value) at `position`, kept inside the screen, in place of the
    // word shown before; other types show nothing.
    void ShowEffect(int type, Vector3 position);
    MergeEffectText* Word(int type) const;
};

}  // namespace Tavorin
