#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

using Vec2 = glm::vec2;
// A turn in space. Angles in degrees turn about z first, then x, then y.
using Quat = glm::quat;

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

// A GLM vector whose z may be left out, as it nearly always is in a flat game.
struct Vec3 : glm::vec3 {
  Vec3() : glm::vec3(0) {}
  Vec3(Number auto x, Number auto y) : glm::vec3(x, y, 0) {}
  Vec3(Number auto x, Number auto y, Number auto z) : glm::vec3(x, y, z) {}
  Vec3(const glm::vec3& other) : glm::vec3(other) {}
  Vec3(const Vec2& other) : glm::vec3(other, 0) {}

  Vec2 xy() const { return {x, y}; }
};

// The same on every axis: a scale.
inline Vec3 Uniform(float value) { return {value, value, value}; }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Rect Overlap(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
};

// An upright box in space.
struct Box3 {
  Vec3 min;
  Vec3 max;

  static Box3 None() { return {Uniform(1), Uniform(0)}; }
  bool Empty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
  Vec3 Centre() const { return (min + max) / 2.f; }
  bool Contains(glm::vec3 p) const {
    return glm::all(glm::greaterThanEqual(p, glm::vec3(min))) &&
           glm::all(glm::lessThanEqual(p, glm::vec3(max)));
  }
  Vec3 Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
  }
};

// Channels run from 0 to 1. They are stored as given and clamped only when drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Exact at both ends, and free to overshoot between them.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

// A map of the plane, such as a node's pose seen from the camera.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  // Lays the unit square over `area`.
  static Affine Onto(const Rect& area) {
    return {{area.Size().x, 0}, {0, area.Size().y}, area.min};
  }
  Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  Affine operator*(const Affine& inner) const {
    const auto turn = [this](Vec2 v) { return xAxis * v.x + yAxis * v.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Scaled to a line or a point, so that nothing can be seen or touched.
  bool Collapsed() const { return std::abs(Determinant()) < 1e-12f; }
  // The point that maps to `p`. Not for a collapsed map.
  Vec2 Undo(Vec2 p) const {
    p -= origin;
    return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / Determinant();
  }
  Rect Bounds(const Rect& area) const {
    const Vec2 half = area.Size() / 2.f;
    return Rect::Around((*this)(area.Centre()),
                        2.f * (glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y)));
  }
};

}  // namespace engine
