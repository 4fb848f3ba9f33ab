/*
 * Turns a volume's node pose into a Solid, a plain world-space box or sphere, and tests two of
 * those for overlap. Solid::Of reads the node's matrix once; shifting, bounds and overlap then
 * work on that copy and never go back to the node. Two spheres compare distances, a sphere and a
 * box use the box's nearest point, and two boxes look for a separating axis. Shapes that just
 * touch count as overlapping.
 */
#include "engine/physics/overlap.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;

float Squared(glm::vec3 v) { return glm::dot(v, v); }

float Largest(const glm::mat3& axes) {
  return std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
}

// The point of the box nearest to `point`. Exact for a box that is turned and scaled, which is
// every box a pose can make unless an uneven scale sits above a turn.
glm::vec3 Nearest(const Solid& box, glm::vec3 point) {
  glm::vec3 nearest = box.centre;
  for (int axis = 0; axis < 3; ++axis) {
    const glm::vec3 edge = box.halfEdges[axis];
    const float half = glm::length(edge);
    // A flat axis adds nothing to the point, and dividing by its length would fail.
    if (half < kTiny) continue;
    // Signed distance along this edge: with a half length of 2, a point 5 along is clamped to 2,
    // and one at 1 stays.
    const float along = glm::dot(point - box.centre, edge) / half;
    nearest += edge / half * std::clamp(along, -half, half);
  }
  return nearest;
}

// Separating axes: the three face normals of each box and the nine crossings of their edges.
bool BoxesOverlap(const Solid& a, const Solid& b) {
  const glm::vec3 between = b.centre - a.centre;
  const auto separates = [&](glm::vec3 axis) {
    // Parallel edges cross to about zero, an axis that can tell nothing apart. Other axes need no
    // unit length, as both sides of the test below grow with it.
    if (Squared(axis) < kTiny) return false;
    float reach = 0;
    for (int i = 0; i < 3; ++i) {
      reach += std::abs(glm::dot(a.halfEdges[i], axis)) + std::abs(glm::dot(b.halfEdges[i], axis));
    }
    return std::abs(glm::dot(between, axis)) > reach;
  };
  for (const Solid* box : {&a, &b}) {
    const glm::mat3& e = box->halfEdges;
    if (separates(glm::cross(e[1], e[2])) || separates(glm::cross(e[2], e[0])) ||
        separates(glm::cross(e[0], e[1]))) {
      return false;
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.halfEdges[i], b.halfEdges[j]))) return false;
    }
  }
  return true;
}

}  // namespace

WorldBox Volume::Bounds() const { return Solid::Of(*this).Bounds(); }

Solid Solid::Of(const Volume& volume) {
  const glm::mat4& world = volume.node().WorldMatrix();
  const glm::mat3 axes(world);
  Solid solid;
  solid.round = volume.shape == Volume::Shape::Sphere;
  solid.centre = glm::vec3(world * glm::vec4(glm::vec3(volume.offset), 1));
  // The determinant multiplies the three scales, so a zero on one axis is enough. The volume's own
  // size plays no part.
  solid.collapsed = std::abs(glm::determinant(axes)) < kTiny;
  if (solid.round) {
    // A size.x of 2 under scales 1, 3 and 1 gives a radius of 3.
    solid.radius = volume.size.x / 2 * Largest(axes);
  } else {
    for (int axis = 0; axis < 3; ++axis)
      solid.halfEdges[axis] = axes[axis] * volume.size[axis] / 2.f;
  }
  return solid;
}

Solid Solid::Shifted(glm::vec3 by) const {
  Solid moved = *this;
  moved.centre += by;
  return moved;
}

WorldBox Solid::Bounds() const {
  // The farthest corner along a world axis adds up the edges' absolute parts: a square of half
  // edge 1 turned by 45 degrees reaches 0.707 + 0.707 = 1.414.
  const glm::vec3 reach =
      round ? glm::vec3(radius)
            : glm::abs(halfEdges[0]) + glm::abs(halfEdges[1]) + glm::abs(halfEdges[2]);
  return {centre - reach, centre + reach};
}

float Solid::Thinnest() const {
  if (round) return 2 * radius;
  return 2 * std::min(
                 {glm::length(halfEdges[0]), glm::length(halfEdges[1]), glm::length(halfEdges[2])});
}

bool Overlap(const Solid& first, const Solid& second) {
  if (first.collapsed || second.collapsed) return false;
  if (first.round && second.round) {
    return Squared(first.centre - second.centre) <=
           (first.radius + second.radius) * (first.radius + second.radius);
  }
  if (first.round || second.round) {
    const Solid& ball = first.round ? first : second;
    const Solid& box = first.round ? second : first;
    return Squared(Nearest(box, ball.centre) - ball.centre) <= ball.radius * ball.radius;
  }
  return BoxesOverlap(first, second);
}

}  // namespace engine
