#pragma once
// The root of the game's component tree: colour, fade, position, rotation, scale, fill progress and
// flip of the object it sits on. Every operation looks up the engine component it needs at the
// time of the call and does nothing (or returns 0) when it is missing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class SpriteRenderer;
class Image;
class MeshRenderer;
class Label;
class Camera;
class CanvasGroup;
}  // namespace Engine

namespace Tavorin {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// The engine has one text component (Engine::Label) for interface, world and rich text alike, so
// the text kinds of the colour and fade families all land on it.
class Base : public Engine::Component {
public:
    // Colour
    virtual void SetColor(Color color);
    virtual void SetColor(Engine::SpriteRenderer* renderer, Color color);
    virtual void SetColor(Engine::Image* image, Color color);
    virtual void SetColor(Engine::MeshRenderer* renderer, Color color);
    virtual void SetColor(Engine::Label* label, Color color);
    virtual void SetColor(Engine::Camera* camera, Color color);
    virtual void SetEmissionColor(Color color);
    // Fade
    virtual void SetFade(float fade);
    virtual void SetFade(Engine::CanvasGroup* group, float fade);
    virtual void SetFade(Engine::SpriteRenderer* renderer, float fade);
    virtual void SetFade(Engine::Image* image, float fade);
    virtual void SetFade(Engine::MeshRenderer* renderer, float fade);
    virtual void SetFade(Engine::Label* label, float fade);
    // Position: the anchored position of an interface element, the local position otherwise.
    virtual Vector3 GetPosition();
    virtual float GetPositionX();
    virtual float GetPositionY();
    virtual float GetPositionZ();
    virtual void SetPosition(Vector3 position);
    virtual void SetPosition(float x, float y, float z);
    virtual void SetPosition(float x, float y);
    virtual void SetPosition(Vector2 position);
    virtual void SetPositionX(float x);
    virtual void SetPositionY(float y);
    virtual void SetPositionZ(float z);
    // Progress: the fill amount of the interface image.
    virtual float GetProgress();
    virtual void SetProgress(float value);
    // Rotation: local Euler angles in degrees.
    virtual Vector3 GetRotation();
    virtual float GetRotationX();
    virtual float GetRotationY();
    virtual float GetRotationZ();
    virtual void SetRotation(Vector3 rotation, bool isWorld);
    virtual void SetRotation(float x, float y, float z);
    virtual void SetRotation(float rotation);
    virtual void SetRotationX(float x);
    virtual void SetRotationY(float y);
    virtual void SetRotationZ(float z);
    // Scale: local scale; GetScale reads x.
    virtual float GetScale();
    virtual float GetScaleX();
    virtual float GetScaleY();
    virtual float GetScaleZ();
    virtual void SetScale(float scale);
    virtual void SetScale(float x, float y, float z);
    virtual void SetScale(Vector3 scale);
    virtual void SetScaleX(float x);
    virtual void SetScaleY(float y);
    virtual void SetScaleZ(float z);
    // Flip of the sprite renderer.
    virtual bool GetFlipX();
    virtual bool GetFlipY();
    virtual void SetFlipX(bool state);
    virtual void SetFlipY(bool state);
};

}  // namespace Tavorin
