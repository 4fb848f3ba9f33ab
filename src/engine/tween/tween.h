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

// A tween that starts drops the running one of its kind on that node.
enum class TweenKind {
  // clang-format off
  Move, Rotate, Scale, RotateAdd,
  PunchPosition, PunchRotation, PunchScale,
  ShakePosition, ShakeRotation, ShakeScale,
  // clang-format on
};

//   MoveTo(*tray, {500, y}, {.time = 0.3f, .delay = 0.26f, .ease = Ease::InBack, .local = true});
void MoveTo(Node& node, Vec3 position, TweenOptions options = {});
// The short way round.
void RotateTo(Node& node, Vec3 degrees, TweenOptions options = {});
void ScaleTo(Node& node, Vec3 scale, TweenOptions options = {});

// These put the node there at once and bring it back.
void MoveFrom(Node& node, Vec3 position, TweenOptions options = {});
void RotateFrom(Node& node, Vec3 degrees, TweenOptions options = {});
void ScaleFrom(Node& node, Vec3 scale, TweenOptions options = {});

// By the whole angle, however large.
void RotateAdd(Node& node, Vec3 degrees, TweenOptions options = {});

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
