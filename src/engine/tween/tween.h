#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;

enum class Loop { Once, Restart, PingPong };

// Make the callbacks with Bind, unless they touch only the tweened node and its components.
struct TweenOptions {
  float time = 1;
  float speed = 0;  // units or degrees a second; when set, it decides the time
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::Once;
  bool local = false;  // scales are always local
  Clock clock = Clock::Scaled;
  Action onStart = {};
  Action onUpdate = {};
  Action onComplete = {};  // at the end of every round of a loop
};

// A tween that starts drops the running one of its kind on that node, unless the two are the same
// tween (target or amount, time or speed, delay, ease, loop, space and clock alike): then the new
// one is dropped, and the running one goes on undisturbed. So a tween started again in every step
// plays once.
enum class TweenKind {
  // clang-format off
  Move, Rotate, Scale, MoveAdd, RotateAdd, ScaleAdd,
  PunchPosition, PunchRotation, PunchScale,
  ShakePosition, ShakeRotation, ShakeScale,
  // clang-format on
};

//   MoveTo(*tray, {500, y}, {.time = 0.3f, .delay = 0.26f, .ease = Ease::InBack, .local = true});
void MoveTo(Node& node, Vec3 position, TweenOptions options = {});
// The short way round to the pose.
void RotateTo(Node& node, Vec3 degrees, TweenOptions options = {});
// Through the angles as written, from the node's angles when it starts: from (0, 0, 0), a target
// of (0, 360, 360) makes a whole turn about y and z, where RotateTo would stay put. A rotation
// tween of the same kind as RotateTo, so each replaces the other.
void RotateThrough(Node& node, Vec3 degrees, TweenOptions options = {});
void ScaleTo(Node& node, Vec3 scale, TweenOptions options = {});

// These put the node there at once and bring it back.
void MoveFrom(Node& node, Vec3 position, TweenOptions options = {});
void RotateFrom(Node& node, Vec3 degrees, TweenOptions options = {});
void ScaleFrom(Node& node, Vec3 scale, TweenOptions options = {});

// By an amount from where the node is when the tween starts. With `local`, a move goes along the
// node's own axes. A rotation goes by the whole angle, however large.
void MoveAdd(Node& node, Vec3 amount, TweenOptions options = {});
void RotateAdd(Node& node, Vec3 degrees, TweenOptions options = {});
void ScaleAdd(Node& node, Vec3 amount, TweenOptions options = {});

// These die down and end where they began; they take no ease.
void PunchPosition(Node& node, Vec3 amount, TweenOptions options = {});
void PunchRotation(Node& node, Vec3 amount, TweenOptions options = {});
void PunchScale(Node& node, Vec3 amount, TweenOptions options = {});
void ShakePosition(Node& node, Vec3 amount, TweenOptions options = {});
void ShakeRotation(Node& node, Vec3 amount, TweenOptions options = {});
void ShakeScale(Node& node, Vec3 amount, TweenOptions options = {});

// Drops tweens where they are, those still in their delay too, with no callback.
void StopTweens(Node& node);
void StopTweens(Node& node, TweenKind kind);
bool IsTweening(const Node& node, TweenKind kind);

}  // namespace engine
