/*
 * Reads and writes the look and placement of one object through whichever engine components it
 * carries. The short setters are built on fuller ones: position writes end in
 * SetPosition(Vector3), rotation writes in SetRotation(Vector3, bool) and scale writes in
 * SetScale(Vector3). These calls are virtual, so a derived class that overrides the last step also
 * catches the single-axis forms. Setting one axis reads the current values first and writes them
 * back with that axis replaced. Nothing is cached here, so components may be added or removed
 * between calls.
 */
#include "src/core/Base.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/Helpers.h"

namespace Tavorin {

// Colours each matching component on the object, not just the first, so an object with both an
// image and a label has both changed. SetFade(float) differs: it stops at the first match.
void Base::SetColor(Color color) {
    if (auto* c = GetComponent<Engine::SpriteRenderer>()) SetColor(c, color);
    if (auto* c = GetComponent<Engine::Image>()) SetColor(c, color);
    if (auto* c = GetComponent<Engine::MeshRenderer>()) SetColor(c, color);
    if (auto* c = GetComponent<Engine::Label>()) SetColor(c, color);
    if (auto* c = GetComponent<Engine::Camera>()) SetColor(c, color);
}
void Base::SetColor(Engine::SpriteRenderer* r, Color color) {
    if (r) r->color = color;
}
void Base::SetColor(Engine::Image* image, Color color) {
    if (image) image->color = color;
}
void Base::SetColor(Engine::MeshRenderer* r, Color color) {
    if (r) Material_Color::SetColor(r->material, color);
}
void Base::SetColor(Engine::Label* label, Color color) {
    if (label) label->color = color;
}
void Base::SetColor(Engine::Camera* camera, Color color) {
    if (camera) camera->backgroundColor = color;
}
void Base::SetEmissionColor(Color color) {
    if (auto* r = GetComponent<Engine::MeshRenderer>()) Material_Color::SetEmissionColor(r->material, color);
}

// Fades one component only, in order of precedence. The canvas group comes first because its alpha
// already covers the whole group; fading the image beneath it as well would multiply the two, so
// 0.5 on both would show as 0.25.
void Base::SetFade(float fade) {
    if (auto* c = GetComponent<Engine::CanvasGroup>()) return SetFade(c, fade);
    if (auto* c = GetComponent<Engine::SpriteRenderer>()) return SetFade(c, fade);
    if (auto* c = GetComponent<Engine::Image>()) return SetFade(c, fade);
    if (auto* c = GetComponent<Engine::MeshRenderer>()) return SetFade(c, fade);
    if (auto* c = GetComponent<Engine::Label>()) return SetFade(c, fade);
}
void Base::SetFade(Engine::CanvasGroup* group, float fade) {
    if (group) group->alpha = fade;
}
void Base::SetFade(Engine::SpriteRenderer* r, float fade) {
    if (r) r->color.a = fade;
}
void Base::SetFade(Engine::Image* image, float fade) {
    if (image) image->color.a = fade;
}
void Base::SetFade(Engine::MeshRenderer* r, float fade) {
    // Written through the opaque colour setter, so a mesh never actually fades.
    if (r) Material_Color::SetColor(r->material, r->material.color().WithAlpha(fade));
}
void Base::SetFade(Engine::Label* label, float fade) {
    if (label) label->color.a = fade;
}

// Reads the same space that SetPosition writes, so a value read here can be written back. For an
// interface element that is the anchored position, which differs from the local position whenever
// the anchors or pivot shift it.
Vector3 Base::GetPosition() {
    if (auto* rt = rectTransform()) return Vector3(rt->anchoredPosition());
    return transform()->localPosition();
}
float Base::GetPositionX() { return GetPosition().x; }
float Base::GetPositionY() { return GetPosition().y; }
// Depth comes from the transform even for interface elements, because the anchored position read
// by GetPosition carries only x and y.
float Base::GetPositionZ() { return transform()->localPosition().z; }
void Base::SetPosition(Vector3 p) {
    if (auto* rt = rectTransform())
        rt->SetAnchoredPosition3D(p);
    else
        transform()->SetLocalPosition(p);
}
void Base::SetPosition(float x, float y, float z) { SetPosition(Vector3{x, y, z}); }
// Keeps the current depth: on an object at (1, 2, 5), SetPosition(3, 4) gives (3, 4, 5).
void Base::SetPosition(float x, float y) { SetPosition(Vector3{x, y, GetPositionZ()}); }
void Base::SetPosition(Vector2 p) { SetPosition(p.x, p.y); }
void Base::SetPositionX(float x) {
    Vector3 p = GetPosition();
    SetPosition(x, p.y);
}
// Goes through the two-value form, so depth is kept along with x.
void Base::SetPositionY(float y) {
    Vector3 p = GetPosition();
    SetPosition(p.x, y);
}
void Base::SetPositionZ(float z) {
    Vector3 p = GetPosition();
    SetPosition(Vector3{p.x, p.y, z});
}

float Base::GetProgress() {
    auto* image = GetComponent<Engine::Image>();
    return image ? image->fillAmount : 0.0f;
}
void Base::SetProgress(float value) {
    // Values outside 0 to 1 are clamped: 1.3 is stored as 1 and -0.2 as 0.
    if (auto* image = GetComponent<Engine::Image>()) image->fillAmount = Engine::Mathf::Clamp01(value);
}

Vector3 Base::GetRotation() { return transform()->localEulerAngles(); }
float Base::GetRotationX() { return GetRotation().x; }
float Base::GetRotationY() { return GetRotation().y; }
float Base::GetRotationZ() { return GetRotation().z; }
// Only this form can write world angles; the shorter ones pass false and stay local, matching what
// GetRotation reads.
void Base::SetRotation(Vector3 r, bool isWorld) {
    if (isWorld)
        transform()->SetEulerAngles(r);
    else
        transform()->SetLocalEulerAngles(r);
}
void Base::SetRotation(float x, float y, float z) { SetRotation(Vector3{x, y, z}, false); }
// Sets the angle in the plane and resets the other two: SetRotation(30) on (10, 20, 0) gives (0,
// 0, 30). Use SetRotationZ to keep x and y.
void Base::SetRotation(float rotation) { SetRotation(0, 0, rotation); }
void Base::SetRotationX(float x) {
    Vector3 r = GetRotation();
    SetRotation(x, r.y, r.z);
}
void Base::SetRotationY(float y) {
    Vector3 r = GetRotation();
    SetRotation(r.x, y, r.z);
}
void Base::SetRotationZ(float z) {
    Vector3 r = GetRotation();
    SetRotation(r.x, r.y, z);
}

float Base::GetScale() { return GetScaleX(); }
float Base::GetScaleX() { return transform()->localScale().x; }
float Base::GetScaleY() { return transform()->localScale().y; }
float Base::GetScaleZ() { return transform()->localScale().z; }
void Base::SetScale(float s) { SetScale(Vector3{s, s, s}); }
void Base::SetScale(float x, float y, float z) { SetScale(Vector3{x, y, z}); }
void Base::SetScale(Vector3 s) { transform()->SetLocalScale(s); }
// Starts from the transform's full scale so that the other two axes survive: x set to 2 on (1, 3,
// 1) gives (2, 3, 1).
void Base::SetScaleX(float x) {
    Vector3 s = transform()->localScale();
    SetScale(x, s.y, s.z);
}
void Base::SetScaleY(float y) {
    Vector3 s = transform()->localScale();
    SetScale(s.x, y, s.z);
}
void Base::SetScaleZ(float z) {
    Vector3 s = transform()->localScale();
    SetScale(s.x, s.y, z);
}

bool Base::GetFlipX() {
    auto* r = GetComponent<Engine::SpriteRenderer>();
    return r && r->flipX;
}
bool Base::GetFlipY() {
    auto* r = GetComponent<Engine::SpriteRenderer>();
    return r && r->flipY;
}
void Base::SetFlipX(bool state) {
    if (auto* r = GetComponent<Engine::SpriteRenderer>()) r->flipX = state;
}
void Base::SetFlipY(bool state) {
    if (auto* r = GetComponent<Engine::SpriteRenderer>()) r->flipY = state;
}

}  // namespace Tavorin
