/*
 * Keeps each node's local pose and derives world poses from it. Setters store the local value and
 * mark the cached world matrices of the node and its descendants stale; WorldMatrix rebuilds them
 * when asked. World setters first convert into the parent's space. Turns and stretches are also
 * followed up the tree separately from the cached matrix, so that rotations stay free of scale and
 * the way back can step round scales of zero.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Euler angles turn about z first, then x, then y.
glm::mat3 Turn(Vec3 degrees) {
  // An exact identity, which SetRotation can then recognise by comparing.
  if (degrees == Vec3()) return glm::mat3(1);
  const glm::vec3 angles = glm::radians(glm::vec3(degrees));
  return glm::mat3_cast(glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) *
                        glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(angles.z, glm::vec3(0, 0, 1)));
}

Vec3 AnglesOf(const glm::mat3& turn) {
  // Matrices are indexed by column first, so turn[2] is the forward axis, whose y is minus the
  // sine of the pitch: -0.5 gives 30 degrees. The clamp catches rounding past 1, for which asin
  // gives no number.
  const float pitch = std::asin(std::clamp(-turn[2][1], -1.f, 1.f));
  // Facing straight up or down, yaw and roll turn about the same axis: all of it goes to yaw.
  if (std::abs(turn[2][1]) > 0.99999f) {
    // Only the difference of the two angles can be told here when facing down: pitch 90, yaw 50
    // and roll 20 come back as pitch 90, yaw 30 and roll 0.
    return glm::degrees(glm::vec3(pitch, std::atan2(-turn[0][2], turn[0][0]), 0));
  }
  return glm::degrees(
      glm::vec3(pitch, std::atan2(turn[2][0], turn[2][2]), std::atan2(turn[0][1], turn[1][1])));
}

// Scales the columns, which equals stretching along the node's own axes first and turning
// afterwards.
glm::mat3 Stretch(glm::mat3 axes, glm::vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale[axis];
  return axes;
}

// A scale of zero cannot be undone, so going backwards treats it as 1.
glm::vec3 Undoable(glm::vec3 scale) {
  // Chosen axis by axis: a scale of (2, 0, 1) becomes (2, 1, 1).
  return glm::mix(scale, glm::vec3(1), glm::lessThan(glm::abs(scale), glm::vec3(1e-5f)));
}

// Neither turned nor stretched: most nodes are, and their axes are those above them.
bool Unposed(const Node& node) {
  return node.LocalRotation() == Vec3() && node.LocalScale() == Vec3(1, 1, 1);
}

// The turns and stretches from the root down to `node`, without positions. Null stands for above
// the root and gives the identity.
glm::mat3 UndoableAxes(const Node* node) {
  if (!node) return glm::mat3(1);
  if (Unposed(*node)) return UndoableAxes(node->Parent());
  return UndoableAxes(node->Parent()) *
         Stretch(Turn(node->LocalRotation()), Undoable(node->LocalScale()));
}

glm::mat3 InverseAxes(const Node* node) {
  if (!node) return glm::mat3(1);
  if (Unposed(*node)) return InverseAxes(node->Parent());
  // The inverse of UndoableAxes, so the factors come in reverse order: the node's stretch is
  // undone last, after its turn and those of its ancestors. Transposing is enough to invert a pure
  // rotation. Both functions must treat small scales alike to stay inverses.
  return Stretch(glm::mat3(1), 1.f / Undoable(node->LocalScale())) *
         glm::transpose(Turn(node->LocalRotation())) * InverseAxes(node->Parent());
}

// Leaves all scales out, so the result stays a pure rotation even under a stretched or mirrored
// parent; Rotation, Forward and SetRotation count on that.
glm::mat3 WorldTurn(const Node* node) {
  if (!node) return glm::mat3(1);
  if (node->LocalRotation() == Vec3()) return WorldTurn(node->Parent());
  return WorldTurn(node->Parent()) * Turn(node->LocalRotation());
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  PoseChanged();
}

void Node::SetLocalRotation(Vec3 degrees) {
  rotation_ = degrees;
  PoseChanged();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  PoseChanged();
}

Vec3 Node::Rotation() const { return AnglesOf(WorldTurn(this)); }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void Node::SetRotation(Vec3 degrees) {
  const glm::mat3 above = WorldTurn(parent_);
  // With nothing turned above, the angles are stored as given, so 270 stays 270 where AnglesOf
  // would make a yaw of -90. Otherwise the parent's turn is taken off: a world yaw of 120 under a
  // parent at 90 is stored as 30.
  SetLocalRotation(above == glm::mat3(1) ? degrees
                                         : AnglesOf(glm::transpose(above) * Turn(degrees)));
}

Quat Node::LocalOrientation() const { return glm::quat_cast(Turn(rotation_)); }
Quat Node::Orientation() const { return glm::quat_cast(WorldTurn(this)); }
void Node::SetLocalOrientation(const Quat& turn) {
  // The conversion to a matrix expects a unit quaternion, hence the normalizing. The turn is kept
  // as Euler angles, so what is read back is the same turn but not always the same numbers.
  SetLocalRotation(AnglesOf(glm::mat3_cast(glm::normalize(turn))));
}
void Node::SetOrientation(const Quat& turn) {
  SetRotation(AnglesOf(glm::mat3_cast(glm::normalize(turn))));
}
Vec3 Node::Forward() const { return WorldTurn(this)[2]; }
Vec3 Node::Up() const { return WorldTurn(this)[1]; }
Vec3 Node::Right() const { return WorldTurn(this)[0]; }

void Node::LookAt(Vec3 target, Vec3 up) {
  const glm::vec3 ahead = target - Position();
  // Written as a negation so that a length that is not a number is refused as well.
  if (!(glm::length(ahead) > 1e-6f)) {
    LogDebug("\"{}\" cannot look at the point where it stands", name);
    return;
  }
  const glm::vec3 forward = glm::normalize(ahead);
  glm::vec3 right = glm::cross(glm::vec3(up), forward);
  // Looking along `up` itself, any right will do.
  if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), forward);
  if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 1, 0), forward);
  right = glm::normalize(right);
  // The columns are the right, up and forward axes. The up is worked out anew, as the one passed
  // in need not be at right angles to `forward`.
  SetRotation(AnglesOf(glm::mat3(right, glm::cross(forward, right), forward)));
}

// For a node at (10, 0, 0) with a scale of 2, the world point (14, 0, 0) is (2, 0, 0).
Vec3 Node::WorldToLocal(Vec3 point) const { return InverseAxes(this) * (point - Position()); }

const glm::mat4& Node::WorldMatrix() const {
  if (poseStale_) {
    glm::mat4 local(Stretch(Turn(rotation_), scale_));
    local[3] = glm::vec4(position_, 1);
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    // The parent's matrix was brought up to date just before, so a fresh node has fresh ancestors.
    // PoseChanged relies on this when it stops at a stale node.
    poseStale_ = false;
  }
  return worldMatrix_;
}

Affine Node::ToScreen() const {
  const glm::mat4& world = WorldMatrix();
  // Only x and y of the first two axes matter on the screen; depth is dropped.
  return {Vec2(world[0]) * kPixelsPerWorldUnit, Vec2(world[1]) * kPixelsPerWorldUnit,
          WorldToScreen(Position())};
}

void Node::KeepWorldPoseUnder(const Node& parent) {
  // Position() also brings the cached matrix up to date, so the PoseChanged that SetParent calls
  // next does not stop early and reaches the children.
  position_ = parent.WorldToLocal(Position());
  // The node's own turn as seen from the new parent, with the old parent's stretch still in it but
  // not the node's own scale.
  const glm::mat3 axes = InverseAxes(&parent) * UndoableAxes(parent_) * Turn(rotation_);
  glm::vec3 stretch(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
  // A mirror image cannot be expressed as a turn, so it goes into the sign of the x scale.
  if (glm::determinant(axes) < 0) stretch.x = -stretch.x;
  rotation_ = AnglesOf(Stretch(axes, 1.f / Undoable(stretch)));
  // The column lengths are the change of scale: leaving a parent scaled by 2 for an unscaled one
  // turns 1.5 into 3.
  scale_ *= stretch;
}

void Node::PoseChanged() {
  if (poseStale_) return;  // then so is everything below
  poseStale_ = true;
  for (auto& child : children_) child->PoseChanged();
}

}  // namespace engine
