/*
 * Builds, combines and takes apart 4x4 transforms for column vectors, with translation in the last
 * column. Rotate fixes the angle order, TRS scales its columns, and GetEuler reads the angles back
 * from the same entries, so a change to Rotate's layout must be matched there. The two projections
 * map depth to -1 at the near plane and +1 at the far plane.
 */
#include "engine/core/Math.h"

namespace Engine {

// Writes out the product of the three axis rotations instead of multiplying matrices. With y = 90
// the third column becomes (1, 0, 0), so +z turns to +x; with x = 90 it becomes (0, -1, 0), so +z
// turns to -y.
Matrix4 Matrix4::Rotate(Vector3 e) {
    const float a = e.x * kDeg2Rad, b = e.y * kDeg2Rad, c = e.z * kDeg2Rad;
    const float ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
                sc = std::sin(c);
    // Ry * Rx * Rz
    Matrix4 r;
    r.m[0][0] = cb * cc + sb * sa * sc; r.m[0][1] = -cb * sc + sb * sa * cc; r.m[0][2] = sb * ca;
    r.m[1][0] = ca * sc;                r.m[1][1] = ca * cc;                 r.m[1][2] = -sa;
    r.m[2][0] = -sb * cc + cb * sa * sc; r.m[2][1] = sb * sc + cb * sa * cc; r.m[2][2] = cb * ca;
    return r;
}

Matrix4 Matrix4::TRS(Vector3 t, Vector3 euler, Vector3 s) {
    // Without rotation the identity is used as it is, which skips the trigonometry.
    Matrix4 r = (euler == Vector3{}) ? Matrix4{} : Rotate(euler);
    // Scaling columns, not rows, equals rotation times scale: a point is scaled along its own axes
    // first, then rotated, then moved.
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x; r.m[1][3] = t.y; r.m[2][3] = t.z;
    return r;
}

// Maps each range linearly to -1..1. With l = 0 and r = 800, x = 200 gives 200 * 2 / 800 - 1 =
// -0.5. The two ends of a range must differ, since their difference is a divisor.
Matrix4 Matrix4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4 o;
    o.m[0][0] = 2 / (r - l); o.m[0][3] = -(r + l) / (r - l);
    o.m[1][1] = 2 / (t - b); o.m[1][3] = -(t + b) / (t - b);
    o.m[2][2] = 2 / (f - n); o.m[2][3] = -(f + n) / (f - n);
    return o;
}

Matrix4 Matrix4::Perspective(float fov, float aspect, float n, float f) {
    // Looks along +z: points in front of the camera have positive view z.
    const float k = 1.0f / std::tan(fov * kDeg2Rad / 2);
    Matrix4 p;
    p.m[0][0] = k / aspect;
    p.m[1][1] = k;
    // Depth is chosen to come right after the divide by z. With n = 1 and f = 3 the entries are 2
    // and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
    p.m[2][2] = (f + n) / (f - n);
    p.m[2][3] = -2 * f * n / (f - n);
    // Makes w equal to view z. The identity's 1 in the corner has to be cleared below, or w would
    // be z + 1.
    p.m[3][2] = 1;
    p.m[3][3] = 0;
    return p;
}

// The right operand acts first on a point: (A * B) applied to p is A applied to B applied to p.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + m[i][3] * o.m[3][j];
    return r;
}

// Ignores the bottom row, so it suits affine matrices; a perspective matrix needs
// MultiplyPointProjective.
Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4::MultiplyPointProjective(Vector3 p) const {
    Vector3 r = MultiplyPoint(p);
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // With w near zero the undivided point is returned, which avoids infinities but is not a
    // projected position.
    return std::fabs(w) > 1e-12f ? r / w : r;
}

// Leaves out the last column, so directions and offsets are rotated and scaled but not moved.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4 Matrix4::Inverse() const {
    // General 4x4 inverse by cofactors.
    const float* a = &m[0][0];
    // Holds the transposed cofactors, the adjugate, which becomes the inverse once divided by the
    // determinant.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first row, reusing the cofactors already in the first column of inv.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4 r;
    // A matrix taken as singular yields the identity, with no sign of failure. The limit is
    // absolute: a uniform scale of 1e-7 has determinant 1e-21 and falls under it.
    if (std::fabs(det) < 1e-20f) return r;
    det = 1.0f / det;
    float* o = &r.m[0][0];
    for (int i = 0; i < 16; ++i) o[i] = inv[i] * det;
    return r;
}

// Lengths carry no sign, so a scale of (-2, 1, 1) reads back as (2, 1, 1).
Vector3 Matrix4::GetScale() const {
    return {Vector3{m[0][0], m[1][0], m[2][0]}.Length(), Vector3{m[0][1], m[1][1], m[2][1]}.Length(),
            Vector3{m[0][2], m[1][2], m[2][2]}.Length()};
}

Vector3 Matrix4::GetEuler() const {
    Vector3 s = GetScale();
    auto at = [&](int r, int c) {
        float d = c == 0 ? s.x : (c == 1 ? s.y : s.z);
        // A column of zero length has no direction, so its entries read as 0 instead of dividing
        // by zero.
        return d > 1e-12f ? m[r][c] / d : 0.0f;
    };
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    float sa = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float a = std::asin(sa), b, c;
    // Away from x = ±90 the cosine of x is positive and cancels inside each atan2, leaving y and z
    // separately.
    if (std::fabs(sa) < 0.9999f) {
        b = std::atan2(at(0, 2), at(2, 2));
        c = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Near x = ±90 the y and z turns share an axis and only their combination can be
        // recovered, so z is set to 0 and y takes it all. Angles (90, 50, 20) come back as (90,
        // 30, 0), the same rotation.
        c = 0;
        b = std::atan2(-at(2, 0), at(0, 0));
    }
    // Brings an angle into 0..360 with 360 excluded, so -30 becomes 330. Values within 0.0005 of a
    // full turn become 0, so rounding noise around zero does not show as 360.
    auto norm = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        if (deg >= 359.9995f) deg = 0;
        return deg;
    };
    return {norm(a * kRad2Deg), norm(b * kRad2Deg), norm(c * kRad2Deg)};
}

}  // namespace Engine
