#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/keyframe.h"
#include "engine/tween/tween.h"

namespace engine {

// Plays from its start whenever it is enabled. One that plays once switches itself off at the end.
class Animation : public Component {
 public:
  void Play();

  Loop loop;
  Clock clock = Clock::Scaled;
  Event onFinished;

 protected:
  explicit Animation(Loop loop) : loop(loop) {}
  virtual float Length() const = 0;
  virtual void Show(float time) = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  double time_ = 0;
};

// Shows pictures in turn on the node's image.
class FrameAnimation final : public Animation {
 public:
  FrameAnimation(std::vector<Picture> frames, float frameSeconds, Loop loop = Loop::Restart)
      : Animation(loop), frames_(std::move(frames)), frameSeconds_(frameSeconds) {}

 private:
  float Length() const override { return frames_.size() * frameSeconds_; }
  void Show(float time) override;

  std::vector<Picture> frames_;
  float frameSeconds_;
};

// Local poses over time. A track with no keys leaves its property alone.
struct Keyframes {
  std::vector<Keyframe<Vec3>> position = {};
  std::vector<Keyframe<float>> degrees = {};
  std::vector<Keyframe<Vec3>> scale = {};
  std::vector<Keyframe<float>> alpha = {};
};

class KeyframeAnimation final : public Animation {
 public:
  explicit KeyframeAnimation(Keyframes keys, Loop loop = Loop::Restart)
      : Animation(loop), keys_(std::move(keys)) {}

 private:
  float Length() const override;
  void Show(float time) override;

  Keyframes keys_;
};

}  // namespace engine
