#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

struct TweenerOptions {
  float time = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  Loop loop = Loop::Once;
  Clock clock = Clock::Scaled;
  bool enabled = true;
};

// A tween that lives on its node and plays while it is enabled. One that plays once switches
// itself off at the end; enabling it again plays it again from the start.
//   tool.Add<ScaleTweener>(Uniform(1), Uniform(1.1f), TweenerOptions{.loop = Loop::PingPong});
class Tweener : public Component {
 public:
  // Both go on from wherever the tweener is.
  void PlayForward() { Play(1); }
  void PlayReverse() { Play(-1); }
  // Puts the node at `from`, facing forward, without switching the tweener on or off.
  void Rewind();

  TweenerOptions options;
  Event onFinished;

 protected:
  explicit Tweener(const TweenerOptions& options);
  virtual void Apply(float t) = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Play(int direction);

  double progress_ = 0;
  double waited_ = 0;
  int direction_ = 1;
  bool finished_ = false;
};

template <class Value>
class TweenerOf : public Tweener {
 public:
  TweenerOf(Value from, Value to, const TweenerOptions& options = {})
      : Tweener(options), from(from), to(to) {}

  Value from;
  Value to;
};

// The three poses are local.
class PositionTweener final : public TweenerOf<Vec3> {
  using TweenerOf::TweenerOf;
  void Apply(float t) override;
};

class ScaleTweener final : public TweenerOf<Vec3> {
  using TweenerOf::TweenerOf;
  void Apply(float t) override;
};

class RotationTweener final : public TweenerOf<Vec3> {
  using TweenerOf::TweenerOf;
  void Apply(float t) override;
};

// Fades the node's canvas group, or else the colour of its image or text.
class AlphaTweener final : public TweenerOf<float> {
  using TweenerOf::TweenerOf;
  void Apply(float t) override;
};

}  // namespace engine
