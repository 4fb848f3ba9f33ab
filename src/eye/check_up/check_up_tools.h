#pragma once

#include "eye/check_up/game_play_common_manager.h"
#include "eye/check_up/readouts.h"
#include "eye/common/tray_tool.h"

namespace eye {

// Is dragged to its spot on the patient, measures there, and goes back to the tray for good.
class CheckUpTool : public TrayTool {
 public:
  // Where the tool settles, under its moveableParent.
  struct Landing {
    Vec2 position;
    float degrees = 0;
  };

  void ObjectBeginDrag() override;
  void ObjectDrag() override;
  void ObjectPointerUp() override;

  // On the patient, and out of the player's hands.
  bool IsWorking() const { return !canMove && IsOut(); }
  // None for a patient number that does not exist.
  std::optional<Landing> LandingOn(int patient) const;
  std::string_view TargetTag() const { return targetTag_; }

  Ref<GamePlayCommonManager> _gamePlayCommonManager;
  Ref<Node> hintGO;
  bool canMove = true;
  Event onLanded, onFinished;

 protected:
  CheckUpTool(std::string_view targetTag, Picture movable, Picture stationary,
              std::array<Landing, 4> landings);

  void OnCreate() override;
  virtual void ShowHelp(bool shown) { hintGO->SetActive(shown); }
  virtual void Land() = 0;
  void SnapToLanding();
  // The part of MoveBack that all three share.
  void Finish();

  int character = 0;

 private:
  void OnTriggerBegin(Node& other) override;

  std::string_view targetTag_;
  std::array<Landing, 4> landings_;
};

class HeartbeatTool final : public CheckUpTool {
 public:
  HeartbeatTool();

  Ref<Node> heartbeatMachine;

 private:
  void Land() override;
  void MoveBack();
};

class ThermometerTool final : public CheckUpTool {
 public:
  ThermometerTool();

  Ref<Node> thermometerText;
  Ref<TempratureValue> _temperatureValue;

 private:
  void ShowHelp(bool shown) override;
  void Land() override;
  void MoveBack();
};

// Once it is on the arm, three squeezes take the reading.
class BpTool final : public CheckUpTool {
 public:
  BpTool();

  void ObjectPointerDown() override;
  void ObjectBeginDrag() override;
  void ObjectPointerUp() override;

  Ref<Node> ch1_needle, ch2_needle;
  Ref<Node> bpMachine;
  bool canPressed = false;
  int pressedCount = 0;

 private:
  void Land() override;
  // False once the needle has nowhere further to go.
  bool Pump(const std::array<float, 3>& needleDegrees);
  void MoveBack();
  Node& niddleGO() { return character == 1 ? *ch1_needle : *ch2_needle; }

  Picture spriteOfPressedBp = "eye/check_up/cuff_squeezed";
};

}  // namespace eye
