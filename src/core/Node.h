#pragma once
// Showing and hiding, parenting, sprites and sizes. Hiding a node stops its tweens without
// completing them, so a hidden popup never finishes a half-run animation later.
#include <string>
#include <vector>

#include "src/core/Tweener.h"

namespace Engine {
struct Sprite;
}

namespace Tavorin {

class Node : public Tweener {
public:
    virtual void Activate();
    virtual void Deactivate();
    // Subclasses that react to becoming inactive call this too.
    void OnDisable() override;

    // The node on the parent object (null when it has none).
    virtual Node* GetParent();
    // Null parent = scene root; `position` true keeps the world position.
    virtual void SetParent(Node* parent, bool position);
    virtual void SetParent(Engine::GameObject* parent, bool position);

    // An empty sprite and the "white-square" placeholder are ignored.
    virtual void SetSprite(const Engine::Sprite* sprite);
    virtual void SetSprite(const Engine::Sprite* sprite, bool isNativeSize);
    void SetSprite(const std::string& spriteName);

    virtual float GetWidth();
    virtual float GetHeight();
    virtual void SetSize(float width, float height);
    virtual void SetWidth(float width);
    virtual void SetHeight(float height);
};

// Activates or deactivates the node; a null node is left alone.
void Show(Node* node, bool visible);

// Node kind of world objects.
class Entity : public Node {};

// Plays its object's clip animation to draw attention.
class AlertNode : public Node {
public:
    virtual void PlayAnimation();
};

// A text template with numbered placeholders: SetText("{0} / {1}") then SetData({3, 20}).
class Text : public Node {
public:
    std::string parameter;

    virtual void SetValue(const std::string& value);
    virtual std::string GetValue();
    virtual void SetText(const std::string& text);
    virtual std::string GetText();
    virtual void SetData(const std::vector<int>& parameters);
    virtual void SetData(const std::vector<std::string>& parameters);
};

}  // namespace Tavorin
