#pragma once

#include "heart/popups/popup_tools.h"

namespace heart {

class HS_PopupManager;

// Runs the valve replacement. `tools` lists the seven tools themselves; each asks for the next.
class VALVE_Tools : public PopupSequencer {
 public:
  enum Step { kSpray, kClip, kScissors, kTweezer, kNewValve, kNeedle, kDropper };

  void EnableTool(int step);
  void ShowHint(int index) { hints.at(index)->SetActive(true); }
  void DisbaleHint(int index);
  void PlayFinishParticles(const Node& target) { CheerAt(target); }
  // Ends the operation.
  void ChangeScene();

  Nodes hints;  // element 0 rings the valve

 private:
  void OnCreate() override;
  Routine Arrive();

  Ref<HS_PopupManager> _popupManager;
};

// What the seven tools share.
class ValveTool : public PopupTool {
 public:
  static constexpr std::string_view kArmedTag = "Move";
  static constexpr std::string_view kValve = "damagedValve";

  // It has just been sent into the tray.
  virtual void OnArrived() { node().Require<ScaleTweener>().SetEnabled(true); }

  Event onWorked;  // the moment at which the valve looks different

 protected:
  void OnStart() override;
  void OnPickedUp() override;
  void OnDropped() override { _manager->DisbaleHint(0); }

  void SettleOn(Node& target, Landing pose);
  // Straightens up, sparkles after `pause` and flies back to the tray.
  Routine ComeHome(float pause);

  Ref<VALVE_Tools> _manager;
};

// Something to play with: it follows the finger and glides back.
class VALVE_TouchTools1 : public shell::DragTool {
 public:
  VALVE_TouchTools1() { pointerOffset = {-150, 150}; }

  virtual void BeginDrag() {}
  void Drag();
  virtual void EndDrag();

  Vec3& returnPosition = slotPosition;

 protected:
  bool IsFrozen() const override { return IsLocked(node()); }
};

// The same, showing the picture of child 0 while it is held.
class VALVE_TouchTools2 : public VALVE_TouchTools1 {
 public:
  void BeginDrag() override;
  void EndDrag() override;

 private:
  void OnCreate() override;
};

}  // namespace heart
