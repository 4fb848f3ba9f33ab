#pragma once

#include "engine/engine.h"

namespace shell {

// A wheel that a sideways swipe, anywhere on the screen, sets turning.
class SpinnerController final : public Component {
 public:
  float speed = 0;  // degrees a second
  Ref<Node> spinnerGO;

 private:
  void OnUpdate() override;

  float lastSampleX_ = 0;
  float nextSampleTime_ = 0;
};

// Keeps its node turning.
class PowerUp final : public Component {
 public:
  float rotationSpeed = 99;  // degrees a second, anticlockwise
  bool reverse = false;

 private:
  void OnUpdate() override;
};

}  // namespace shell
