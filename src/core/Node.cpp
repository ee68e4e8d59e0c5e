/*
 * Forwards node operations to the game object and to whichever drawing component it carries; where
 * that component is absent, the call changes nothing or returns an empty value. Text keeps its
 * template apart from the label, so the same template can be filled again with new values.
 */
#include "src/core/Node.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavorin {

void Node::Activate() { gameObject()->SetActive(true); }
void Node::Deactivate() { gameObject()->SetActive(false); }

void Node::OnDisable() { StopTweens(true, false); }

Node* Node::GetParent() {
    // Looks one level up only: a direct parent object without a Node gives null, even if an object
    // above it has one.
    Engine::GameObject* p = gameObject()->parent();
    return p ? p->GetComponent<Node>() : nullptr;
}

void Node::SetParent(Node* parent, bool position) { SetParent(parent ? parent->gameObject() : nullptr, position); }
void Node::SetParent(Engine::GameObject* parent, bool position) { gameObject()->SetParent(parent, position); }

void Node::SetSprite(const Engine::Sprite* sprite) { SetSprite(sprite, true); }

void Node::SetSprite(const Engine::Sprite* sprite, bool isNativeSize) {
    if (!sprite || sprite->name == "white-square") return;
    if (auto* r = GetComponent<Engine::SpriteRenderer>()) r->sprite = sprite;
    if (auto* image = GetComponent<Engine::Image>()) {
        image->overrideSprite = sprite;
        // An image of another type keeps its size whatever isNativeSize says.
        if (isNativeSize && image->type == Engine::Image::Type::Simple) image->SetNativeSize();
    }
}

void Node::SetSprite(const std::string& spriteName) {
    if (spriteName.empty()) return;
    SetSprite(Engine::Sprites::Get(spriteName));
}

float Node::GetWidth() {
    // The renderer is asked first, so its size hides the rect transform's on an object that has
    // both.
    if (auto* r = GetComponent<Engine::SpriteRenderer>()) return r->size().x;
    if (auto* rt = rectTransform()) return rt->size().x;
    return 0;
}

float Node::GetHeight() {
    if (auto* r = GetComponent<Engine::SpriteRenderer>()) return r->size().y;
    if (auto* rt = rectTransform()) return rt->size().y;
    return 0;
}

void Node::SetSize(float width, float height) {
    if (auto* r = GetComponent<Engine::SpriteRenderer>()) r->SetSize({width, height});
    if (auto* rt = rectTransform()) rt->SetSize({width, height});
}
// The height is read back and written with the new width; if the object has both a renderer and a
// rect transform, both receive the renderer's height.
void Node::SetWidth(float width) { SetSize(width, GetHeight()); }
void Node::SetHeight(float height) { SetSize(GetWidth(), height); }

void AlertNode::PlayAnimation() {
    if (auto* clip = GetComponent<Engine::ClipAnimation>()) clip->Play();
}

void Text::SetValue(const std::string& value) {
    // Leaves the template alone, so a later SetData starts again from the last SetText.
    if (auto* label = GetComponent<Engine::Label>()) label->text = value;
}

std::string Text::GetValue() {
    auto* label = GetComponent<Engine::Label>();
    return label ? label->text : std::string();
}

void Text::SetText(const std::string& text) {
    parameter = text;
    SetValue(text);
}

std::string Text::GetText() { return GetValue(); }

void Text::SetData(const std::vector<std::string>& parameters) {
    // Starts from the template, not from the label: with "{0} / {1}", the values 3 and 20 show "3
    // / 20", and 4 and 20 afterwards show "4 / 20".
    std::string out = parameter;
    for (size_t i = 0; i < parameters.size(); ++i) {
        std::string placeholder = "{";
        placeholder += std::to_string(i);
        placeholder += '}';
        // The search resumes behind the inserted text; otherwise a parameter containing its own
        // placeholder would be replaced for ever. A placeholder without a parameter stays in the
        // text.
        for (size_t at = out.find(placeholder); at != std::string::npos;
             at = out.find(placeholder, at + parameters[i].size()))
            out.replace(at, placeholder.size(), parameters[i]);
    }
    SetValue(out);
}

void Text::SetData(const std::vector<int>& parameters) {
    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    for (int p : parameters) texts.push_back(std::to_string(p));
    SetData(texts);
}

void Show(Node* node, bool visible) {
    if (!node) return;
    if (visible)
        node->Activate();
    else
        node->Deactivate();
}

}  // namespace Tavorin
