/*
 * Does geometry and colour arithmetic on plain values, with no allocation and no shared state.
 * Vec2 converts implicitly to Vec3 with z = 0, so 2D points can go straight into an Affine. An
 * Affine is built by trs(), chained with operator* and undone by inverse(). Equality, where
 * defined, compares floats exactly, without a tolerance.
 */
#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles and the affine
// matrix of a transform (rotation about z only, scale on three axes).
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Opaque white by default, the neutral factor of operator*. Channels are not clamped while
// computing, only when read as bytes, so values above 1 survive a chain of products.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // t is not clamped: 0 gives a, 1 gives b, and 1.5 goes past b by half the difference.
  static Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  std::uint8_t r8() const { return to8(r); }
  std::uint8_t g8() const { return to8(g); }
  std::uint8_t b8() const { return to8(b); }
  std::uint8_t a8() const { return to8(a); }

 private:
  static std::uint8_t to8(float v) {
    // Clamped first because the cast would wrap a value outside 0..255. So 1.2 gives 255, -0.1
    // gives 0, and 0.5 becomes 127.5, which rounds to 128.
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
  }
};

// An axis-aligned rectangle: x, y is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges count as inside on all four sides, so two touching rectangles both contain a point on
  // their shared edge. With a negative width or height nothing is inside.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Affine transform: m (3x3, row-major) applied to a point, then t added.
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  // Scales first, then rotates, then translates. With 90 degrees, scale (2, 1, 1) and position (5,
  // 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0), up to rounding.
  static Affine trs(Vec3 position, float rotationZDegrees, Vec3 scale) {
    Affine a;
    float c = std::cos(rotationZDegrees * kDegToRad), s = std::sin(rotationZDegrees * kDegToRad);
    a.m[0][0] = c * scale.x; a.m[0][1] = -s * scale.y; a.m[0][2] = 0;
    a.m[1][0] = s * scale.x; a.m[1][1] = c * scale.y;  a.m[1][2] = 0;
    a.m[2][0] = 0;           a.m[2][1] = 0;            a.m[2][2] = scale.z;
    a.t = position;
    return a;
  }
  Vec3 apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
  }
  // For directions and offsets: t is left out, so moving the transform does not change the result.
  Vec3 applyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  // The right-hand factor acts first: (a * b).apply(p) equals a.apply(b.apply(p)) up to rounding,
  // so a parent goes on the left of its child.
  Affine operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = apply(o.t);
    return r;
  }
  Affine inverse() const {
    Affine r;
    float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::fabs(det) < 1e-12f) return r;  // a zero scale has no inverse; identity keeps things finite
    float inv = 1.0f / det;
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Solving q = M p + t for p gives inv(M) q - inv(M) t, so the new translation is the old one
    // put through the inverted matrix and negated.
    Vec3 nt = r.applyVector(t);
    r.t = {-nt.x, -nt.y, -nt.z};
    return r;
  }
  // Rotation about z in degrees and scale, read back from the matrix (no shear assumed).
  float rotationZ() const { return std::atan2(m[1][0], m[0][0]) / kDegToRad; }
  // The first two columns made by trs() are rotated axes times their scale, so their lengths give
  // x and y, never negative. z is read off the diagonal with its sign.
  Vec3 scale() const {
    return {std::sqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0]), std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]), m[2][2]};
  }
};

}  // namespace engine
