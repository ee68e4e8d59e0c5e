/*
 * Plain values passed by copy, with arithmetic that is mostly constexpr and inline; the larger
 * matrix operations are defined out of line. Default construction matters: vectors and rectangles
 * start at zero, a colour at opaque white and a matrix at the identity, and the matrix builders
 * write only the entries that differ from it. Equality operators compare exactly, so computed
 * floats need Mathf::Approximately instead. Angles are in degrees at the interface and turn into
 * radians only inside the trigonometry.
 */
#pragma once
// Small value types shared by every layer: vectors, colours, rectangles and a 4x4 matrix.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; zero gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares members exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t is not clamped: values outside 0..1 continue along the line beyond a or b.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately usable as an implicit conversion: a Vector2 can be passed wherever a Vector3 is
    // expected and lands at z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float l = Length();
        // A vector too short to have a reliable direction gives zero, so callers must not count on
        // a length of 1.
        return l > 1e-9f ? *this / l : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign. Cross of (1, 0, 0) and (0, 1, 0) is
    // (0, 0, 1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Multiplies component by component, unlike Dot, which sums the products to one number.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// Colour with channels 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included, so white leaves the other colour unchanged.
    // Results are not clamped.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Blends all four channels separately, without multiplying by alpha; t may run outside 0..1.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
    static constexpr Color Hex(uint32_t rgb, bool hasAlpha = false) {
        // The flag decides how the bits are read, as the number alone cannot tell. 0xFF800080 with
        // hasAlpha has red 1, green 128 / 255, blue 0 and alpha 128 / 255.
        if (hasAlpha)
            return {((rgb >> 24) & 255) / 255.0f, ((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f,
                    (rgb & 255) / 255.0f};
        // Bits above the lowest 24 are ignored here and alpha is 1, so 0xFF8000 is red 1, green
        // 128 / 255, blue 0.
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1.0f};
    }
    // A channel (clamped to 0..1) as the 0..255 byte of 8-bit pictures.
    static uint8_t ToByte(float channel) {
        // Adding 0.5 before the cast rounds to the nearest byte instead of down: 0.5 gives 127.5 +
        // 0.5 = 128. Clamping first keeps the result within a byte.
        return static_cast<uint8_t>(std::min(std::max(channel, 0.0f), 1.0f) * 255.0f + 0.5f);
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, unlike a default Color, which is opaque white.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Vector2 min() const { return {x, y}; }
    // Holds as the larger corner only while width and height are not negative; Contains and
    // Overlaps rely on the same.
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two neighbours is in
    // both.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only touch do not overlap. Spans 0..10 and 10..20
        // fail because 10 < 10 is false.
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

// Column vectors, m[row][col].
struct Matrix4 {
    // Identity by default, so a builder sets only its own entries. Code that fills a matrix from
    // scratch must also clear the diagonal where it needs zeros.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 Identity() { return {}; }
    static Matrix4 Translate(Vector3 t) {
        Matrix4 r;
        r.m[0][3] = t.x; r.m[1][3] = t.y; r.m[2][3] = t.z;
        return r;
    }
    static Matrix4 Scale(Vector3 s) {
        Matrix4 r;
        r.m[0][0] = s.x; r.m[1][1] = s.y; r.m[2][2] = s.z;
        return r;
    }
    // Euler angles in degrees, applied z first, then x, then y.
    static Matrix4 Rotate(Vector3 euler);
    // Scales first, then rotates, then translates.
    static Matrix4 TRS(Vector3 t, Vector3 euler, Vector3 s);
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
    // The field of view is vertical; the horizontal one follows from aspect, which is width over
    // height.
    static Matrix4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);

    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    // Applies the projective divide.
    Vector3 MultiplyPointProjective(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Gives the identity when the determinant is almost zero.
    Matrix4 Inverse() const;
    Vector3 GetTranslation() const { return {m[0][3], m[1][3], m[2][3]}; }
    // Length of each basis column.
    Vector3 GetScale() const;
    // Euler angles (degrees) of the rotation part, scale removed.
    Vector3 GetEuler() const;
};

namespace Mathf {
// The upper limit is applied last, so it wins if lo is greater than hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Returns how far v lies from a to b, held to 0..1. It also works for a falling range: from 10 to
// 0, v = 2.5 gives -7.5 / -10 = 0.75. Equal ends give 0 rather than a division by zero.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// The tolerance grows with the larger magnitude but never drops below 1e-5: about 0.01 at 1000,
// and 1e-5 for values under 1.
inline bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b))); }
// Smallest signed difference between two angles in degrees.
inline float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference, so both ends need a correction. From 350 to 10 is
    // -340, then +20; from 10 to 350 is 340, then -20. A half turn keeps its sign, 180 or -180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace Mathf

}  // namespace Engine
