#pragma once

#include "engine/engine.h"

namespace eye {

// A display whose result, normal, high or low, is drawn when it is first shown.
class ResultDisplay : public Component {
 public:
  Ref<Node> resultGO;
  float blinkDelay = 0.1f;

 protected:
  explicit ResultDisplay(std::string pictureStem) : pictureStem_(std::move(pictureStem)) {}

  void OnCreate() override;
  // Shows the result four times, and leaves it shown.
  Routine BlinkResult();

 private:
  std::string pictureStem_;
};

// The heart monitor: its trace runs for 3 s, and then the result blinks.
class QuadHeartbeatAnimation_Eye final : public ResultDisplay {
 public:
  QuadHeartbeatAnimation_Eye() : ResultDisplay("eye/check_up/pulse_") {}

  Ref<Image> rend;
  float scrollSpeed = -0.5f;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Routine ParallaxAnimationDurationE();

  bool animateParallax = true;
};

class BpResultMachine final : public ResultDisplay {
 public:
  BpResultMachine() : ResultDisplay("eye/check_up/pressure_") {}

  void BpPressed() { resultGO->SetActive(true); }
  Routine BpAnimE() { return BlinkResult(); }
};

// Counts the text on its node up to a reading of 97 to 101, and fills the column beside it to
// match: the bulb is full at the first reading, and 110 would fill the whole tube.
class TempratureValue final : public Component {
 public:
  void StartCalculation() { StartRoutine(&TempratureValue::ThermometerValueE); }
  static float ColumnFor(int reading);

  int value = 50;
  Ref<Image> column;
  // Off, the text keeps the reading unseen, and the column alone shows it.
  bool figuresShown = true;

 private:
  void OnCreate() override;
  void Show(int reading);
  Routine ThermometerValueE();
};

}  // namespace eye
