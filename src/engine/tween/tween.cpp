/*
 * Hands requests to animate a node to the running game's TweenRunner, which does the work in its
 * Update. The functions differ in three tags: the kind decides which tweens replace one another,
 * the property what is read and written, and the motion how the value is understood. Nothing is
 * stored here.
 */
#include "engine/tween/tween.h"

#include "engine/game.h"

namespace engine {
namespace {

using Motion = TweenRunner::Motion;
using Property = TweenRunner::Property;

// `options` is the public function's own copy, so moving out of it leaves the caller's untouched.
void Play(Node& node, TweenKind kind, Property property, Motion motion, Vec3 value,
          TweenOptions& options) {
  Game::Current().tweens.Play(node, kind, property, motion, value, std::move(options));
}

}  // namespace

void MoveTo(Node& node, Vec3 position, TweenOptions options) {
  Play(node, TweenKind::Move, Property::Position, Motion::To, position, options);
}
void RotateTo(Node& node, Vec3 degrees, TweenOptions options) {
  Play(node, TweenKind::Rotate, Property::Rotation, Motion::To, degrees, options);
}
// The kind is shared with RotateTo but the motion is not, so the runner never takes one for a
// repeat of the other.
void RotateThrough(Node& node, Vec3 degrees, TweenOptions options) {
  Play(node, TweenKind::Rotate, Property::Rotation, Motion::Through, degrees, options);
}
void ScaleTo(Node& node, Vec3 scale, TweenOptions options) {
  Play(node, TweenKind::Scale, Property::Scale, Motion::To, scale, options);
}
// Runs under the kind Move: it replaces a running MoveTo when it begins, and IsTweening reports it
// as a Move.
void MoveFrom(Node& node, Vec3 position, TweenOptions options) {
  Play(node, TweenKind::Move, Property::Position, Motion::From, position, options);
}
// The runner turns From into To once the node is placed, so the way back is the short one, as in
// RotateTo.
void RotateFrom(Node& node, Vec3 degrees, TweenOptions options) {
  Play(node, TweenKind::Rotate, Property::Rotation, Motion::From, degrees, options);
}
void ScaleFrom(Node& node, Vec3 scale, TweenOptions options) {
  Play(node, TweenKind::Scale, Property::Scale, Motion::From, scale, options);
}
// Has a kind of its own, so it does not stop a running MoveTo. Both write the whole position, so
// while they overlap, the one asked for later has the last word in a frame.
void MoveAdd(Node& node, Vec3 amount, TweenOptions options) {
  Play(node, TweenKind::MoveAdd, Property::Position, Motion::Add, amount, options);
}
void RotateAdd(Node& node, Vec3 degrees, TweenOptions options) {
  Play(node, TweenKind::RotateAdd, Property::Rotation, Motion::Add, degrees, options);
}
// The amount is added, not multiplied: 0.5 takes a scale of 1 to 1.5, and a scale of 2 to 2.5.
void ScaleAdd(Node& node, Vec3 amount, TweenOptions options) {
  Play(node, TweenKind::ScaleAdd, Property::Scale, Motion::Add, amount, options);
}
void PunchPosition(Node& node, Vec3 amount, TweenOptions options) {
  Play(node, TweenKind::PunchPosition, Property::Position, Motion::Punch, amount, options);
}
void PunchRotation(Node& node, Vec3 amount, TweenOptions options) {
  Play(node, TweenKind::PunchRotation, Property::Rotation, Motion::Punch, amount, options);
}
void PunchScale(Node& node, Vec3 amount, TweenOptions options) {
  Play(node, TweenKind::PunchScale, Property::Scale, Motion::Punch, amount, options);
}
// The amount is the furthest jolt to either side on each axis.
void ShakePosition(Node& node, Vec3 amount, TweenOptions options) {
  Play(node, TweenKind::ShakePosition, Property::Position, Motion::Shake, amount, options);
}
void ShakeRotation(Node& node, Vec3 amount, TweenOptions options) {
  Play(node, TweenKind::ShakeRotation, Property::Rotation, Motion::Shake, amount, options);
}
void ShakeScale(Node& node, Vec3 amount, TweenOptions options) {
  Play(node, TweenKind::ShakeScale, Property::Scale, Motion::Shake, amount, options);
}

// An empty kind matches every kind.
void StopTweens(Node& node) { Game::Current().tweens.Stop(node, std::nullopt); }
void StopTweens(Node& node, TweenKind kind) { Game::Current().tweens.Stop(node, kind); }
// Counts a tween that is still in its delay as well.
bool IsTweening(const Node& node, TweenKind kind) {
  return Game::Current().tweens.IsPlaying(node, kind);
}

}  // namespace engine
