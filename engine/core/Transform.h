#pragma once
// Position, rotation (Euler degrees, applied z, x, y) and scale of an object relative to its parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Matrix4 LocalMatrix() const { return Matrix4::TRS(localPosition(), localEuler_, localScale_); }
    Matrix4 WorldMatrix() const;
    // Matrix of the parent's space (identity at the root).
    Matrix4 ParentMatrix() const;

    Vector3 position() const { return WorldMatrix().GetTranslation(); }
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const { return WorldMatrix().GetEuler(); }
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const { return WorldMatrix().GetScale(); }
    Vector3 forward() const { return WorldMatrix().MultiplyVector({0, 0, 1}).Normalized(); }
    Vector3 up() const { return WorldMatrix().MultiplyVector({0, 1, 0}).Normalized(); }
    Vector3 right() const { return WorldMatrix().MultiplyVector({1, 0, 0}).Normalized(); }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().MultiplyPoint(world); }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

protected:
    // The local matrix placed in the parent's rectangle, and this object's own rectangle (empty
    // for a plain Transform).
    virtual Matrix4 LocalMatrixIn(const Rect& parentRect, Rect& rect) const;
    // The world matrix and this object's rectangle in one walk up the chain: each rectangle is
    // worked out once from its parent's instead of again for every level below it.
    Matrix4 WorldMatrixAndRect(Rect& rect) const;

    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
};

// Interface layout: a rectangle placed against the parent's rectangle by anchors and pivot.
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector3 anchoredPosition3D() const { return anchored_; }
    void SetAnchoredPosition3D(Vector3 p) { anchored_ = p; }
    Vector2 anchoredPosition() const { return anchored_.xy(); }
    void SetAnchoredPosition(Vector2 p) { anchored_ = {p.x, p.y, anchored_.z}; }

    // The rectangle in this object's own space (pivot at the origin).
    Rect rect() const;
    Vector2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }
    // Sets sizeDelta so that the rectangle has this size under the current anchors.
    void SetSize(Vector2 size);
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(Vector3 out[4]) const;

    // Derived from the anchored position and the parent's rectangle.
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // Convenience: stretch to fill the parent (anchors 0..1, sizeDelta 0, centered).
    void StretchToParent();
    // Convenience: fixed size at an anchor point.
    void Place(Vector2 anchor, Vector2 pos, Vector2 size, Vector2 pivotValue = {0.5f, 0.5f});

protected:
    Matrix4 LocalMatrixIn(const Rect& parentRect, Rect& rect) const override;

private:
    Rect ParentRect() const;
    Rect RectIn(const Rect& parentRect) const;
    Vector3 LocalPositionIn(const Rect& parentRect) const;
    Vector3 anchored_{};
};

}  // namespace Engine
