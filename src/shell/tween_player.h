#pragma once

#include "engine/engine.h"

namespace shell {

enum class CallType { WhenCreated, WhenEnabled, Manual };
enum class TweenType {
  // clang-format off
  MoveTo, MoveFrom, RotateTo, RotateFrom, ScaleTo, ScaleFrom,
  ShakePosition, ShakeRotation, ShakeScale,
  PunchPosition, PunchRotation, PunchScale,
  RotateAdd, MoveAdd,
  // clang-format on
};
enum class CallbackTrigger { onstart, onupdate, oncomplete };
enum class DurationType { time, speed };

struct TweenRecipe {
  CallType callType = CallType::WhenCreated;
  float callDelayTime = 0;             // before it plays by itself
  bool playFromInitialValues = false;  // with WhenEnabled
  TweenType tweenType = TweenType::MoveTo;
  Vec3 tweenValue = {};  // the target, or the amount of a shake, a punch or an add
  DurationType durationType = DurationType::time;  // a speed only counts where there is a target
  float duration = 0;
  float delay = 0;
  Ease easeType = Ease::InQuad;
  Loop loopType = Loop::Once;
  bool isLocal = true;
  bool ignoreTimeScale = false;
  CallbackTrigger callbackTrigger = CallbackTrigger::onstart;
};

// Plays one tween of its own node, by itself or on demand.
//   tray.Add<TweenPlayer>(TweenRecipe{.tweenValue = {500, 0}, .duration = 0.3f});
class TweenPlayer final : public Component {
 public:
  explicit TweenPlayer(const TweenRecipe& recipe, bool enabled = true);

  void PlayTween();
  // Back to the pose the node was created in. A shake or a punch is repeated instead.
  void PlayTweenReverse();
  void InvokeEventCallback() { eventCallbacks.Raise(); }

  TweenRecipe recipe;
  Event eventCallbacks;

 private:
  struct Pose {
    Vec3 position, rotation;
  };

  void OnCreate() override;
  void OnEnable() override;
  void RestoreInitialPose();
  TweenOptions Options() const;

  Pose initialLocal_, initialWorld_;
  Vec3 initialScale_;
};

}  // namespace shell
