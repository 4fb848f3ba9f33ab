/*
 * Adds preset tweeners to a node and returns them, so the caller can still change their clock or
 * enable them. Both ends of a movement are worked out from the pose at the time of the call; a
 * later change of pose does not shift them.
 */
#include "kit/motion.h"

namespace kit {
namespace {

TweenerOptions ToAndFro(float time) {
  return {.time = time, .ease = Ease::InOutSine, .loop = Loop::PingPong};
}

}  // namespace

ScaleTweener& Pulse(Node& node, float factor, float time) {
  const Vec3 rest = node.LocalScale();
  return node.Add<ScaleTweener>(rest, Vec3(rest.x * factor, rest.y * factor, rest.z),
                                ToAndFro(time));
}

PositionTweener& Bob(Node& node, Vec2 reach, float time) {
  const Vec3 rest = node.LocalPosition();
  // Rest is one end of the path, not its middle: by default the node goes from 0 to 12 and back.
  // Sway, by contrast, swings to both sides of rest.
  return node.Add<PositionTweener>(rest, rest + Vec3(reach), ToAndFro(time));
}

RotationTweener& Sway(Node& node, float degrees, float time) {
  const Vec3 rest = node.LocalRotation();
  const Vec3 swing(0, 0, degrees);
  return node.Add<RotationTweener>(rest - swing, rest + swing, ToAndFro(time));
}

RotationTweener& Spin(Node& node, float time) {
  const Vec3 rest = node.LocalRotation();
  return node.Add<RotationTweener>(rest, rest - Vec3(0, 0, 360),
                                   TweenerOptions{.time = time, .loop = Loop::Restart});
}

ScaleTweener& PopIn(Node& node, float time) {
  // Read before the shrink, or the tween would run from 0 to 0. A second PopIn on a node still
  // shrunk would record 0 as its full size.
  const Vec3 full = node.LocalScale();
  node.Scaled(0);
  return node.Add<ScaleTweener>(
      node.LocalScale(), full,
      TweenerOptions{.time = time, .ease = Ease::OutBack, .enabled = false});
}

}  // namespace kit
