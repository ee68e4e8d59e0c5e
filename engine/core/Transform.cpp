/*
 * Works out world placement on demand by walking up the parent chain; no matrix is stored, so a
 * change to a parent shows in the next query. WorldMatrixAndRect does the walk and calls the
 * virtual LocalMatrixIn at each level, which is where RectTransform adds its anchor layout. World
 * setters convert into the parent's space and store local values.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace Engine {

Matrix4 Transform::ParentMatrix() const {
    Transform* p = parent();
    return p ? p->WorldMatrix() : Matrix4{};
}

Matrix4 Transform::WorldMatrix() const {
    Rect rect;
    return WorldMatrixAndRect(rect);
}

Matrix4 Transform::LocalMatrixIn(const Rect&, Rect& rect) const {
    rect = {};
    return LocalMatrix();
}

Matrix4 Transform::WorldMatrixAndRect(Rect& rect) const {
    Transform* p = parent();
    // A root is laid out against an empty rectangle, so its anchors add nothing.
    if (!p) return LocalMatrixIn(Rect{}, rect);
    Rect parentRect;
    Matrix4 parentWorld = p->WorldMatrixAndRect(parentRect);
    return parentWorld * LocalMatrixIn(parentRect, rect);
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    // SetLocalPosition is virtual, so a RectTransform turns the result into an anchored position.
    SetLocalPosition(p ? p->WorldMatrix().Inverse().MultiplyPoint(world) : world);
}

void Transform::SetEulerAngles(Vector3 world) {
    Transform* p = parent();
    if (!p) {
        localEuler_ = world;
        return;
    }
    Matrix4 parentRot = Matrix4::Rotate(p->eulerAngles());
    // Solves parent * local = world for local: with the parent and the target both turned 90
    // degrees about y, the local turn is 0.
    localEuler_ = (parentRot.Inverse() * Matrix4::Rotate(world)).GetEuler();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

Rect RectTransform::ParentRect() const {
    GameObject* p = gameObject()->parent();
    RectTransform* pr = p ? p->rectTransform() : nullptr;
    return pr ? pr->rect() : Rect{};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

// With a parent 200 wide, anchors 0.25 to 0.75 and sizeDelta 20, w is 0.5 * 200 + 20 = 120; pivot
// 0.5 puts x at -60.
Rect RectTransform::RectIn(const Rect& pr) const {
    float w = (anchorMax.x - anchorMin.x) * pr.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * pr.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

// Inverts RectIn: for a width of 150 with those anchors and parent, sizeDelta.x becomes 150 - 100
// = 50.
void RectTransform::SetSize(Vector2 s) {
    Rect pr = ParentRect();
    sizeDelta = {s.x - (anchorMax.x - anchorMin.x) * pr.width, s.y - (anchorMax.y - anchorMin.y) * pr.height};
}

Vector3 RectTransform::localPosition() const { return LocalPositionIn(ParentRect()); }

// The pivot picks a point between the anchors: a parent from -100 to 100 with anchors 0.25 and
// 0.75 gives -50 and 50, so pivot 0.5 gives 0, plus anchored_.x.
Vector3 RectTransform::LocalPositionIn(const Rect& pr) const {
    float ax0 = pr.x + pr.width * anchorMin.x, ax1 = pr.x + pr.width * anchorMax.x;
    float ay0 = pr.y + pr.height * anchorMin.y, ay1 = pr.y + pr.height * anchorMax.y;
    return {ax0 + (ax1 - ax0) * pivot.x + anchored_.x, ay0 + (ay1 - ay0) * pivot.y + anchored_.y, anchored_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector3 current = localPosition();
    // x and y shift by the distance still to go, as the anchor offset stays the same; z has no
    // offset and is stored directly.
    anchored_ = {anchored_.x + p.x - current.x, anchored_.y + p.y - current.y, p.z};
}

Matrix4 RectTransform::LocalMatrixIn(const Rect& parentRect, Rect& rect) const {
    rect = RectIn(parentRect);
    return Matrix4::TRS(LocalPositionIn(parentRect), localEuler_, localScale_);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r;
    Matrix4 m = WorldMatrixAndRect(r);
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {0, 0};
    // Clears z too, whereas Place keeps it.
    anchored_ = {};
}

void RectTransform::Place(Vector2 anchor, Vector2 pos, Vector2 s, Vector2 pivotValue) {
    // Equal anchors span nothing, so sizeDelta is the size itself whatever the parent's.
    anchorMin = anchorMax = anchor;
    pivot = pivotValue;
    sizeDelta = s;
    anchored_ = {pos.x, pos.y, anchored_.z};
}

}  // namespace Engine
