#pragma once

#include "heart/common/sp_bar.h"
#include "heart/selection_angina/tools/check_up_tool.h"

namespace heart {

class SP_ECG;

// A tool that lands only after being held on its target while the progress bar fills.
class HoldTool : public CheckUpTool {
 protected:
  void OnStart() override;
  virtual bool IsTarget(const Node& other) const = 0;
  virtual void OnHoldBegun() {}
  virtual void OnHoldBroken() {}
  virtual Routine Place(Ref<Node> target) = 0;

  float goal_ = 1;  // of the bar
  Ref<SP_Bar> _bar;

 private:
  void OnTriggerStay(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  Routine CheckBar(Ref<Node> target);

  bool hasCollided = false;
  bool BarLoaded = false;
};

// A hold tool that hisses while it is held in place, and gives off particles once it has landed.
class HissingTool : public HoldTool {
 public:
  Ref<Particles> particles;
  Ref<Node> Hint_Drag;  // optional; the first touch hides it

 protected:
  void OnHoldBegun() override;
  void OnHoldBroken() override;

 private:
  void OnDestroy() override;
};

// The oxygen mask: the patient breathes through it for a while.
class SP_Oxygen : public HissingTool {
 public:
  static constexpr const char* kTarget = "OxygenCollider";
  static constexpr Landing kLanding{};

  SP_Oxygen() { ghostLingers_ = 0.5f; }

 private:
  int HintIndex() const override { return 0; }
  bool IsTarget(const Node& other) const override { return other.name == kTarget; }
  Routine Place(Ref<Node> target) override;
  Routine OxygenBack();
};

// The stethoscope: it stays on the chest while the monitor shows the heartbeat.
class SP_Steth : public HoldTool {
 public:
  static constexpr const char* kTarget = "StethCollider";
  static constexpr Landing kLanding{{-83, -28}};

  SP_Steth() { hintsWhenLocked_ = true; }

  Routine StethBack();

  Ref<SP_ECG> _ecg;

 private:
  int HintIndex() const override { return 1; }
  bool IsTarget(const Node& other) const override { return other.name == kTarget; }
  Routine Place(Ref<Node> target) override;
};

// An electrode: it sticks almost at once, and stays on.
class New_ECG : public HissingTool {
 public:
  static constexpr Landing kLanding{};

  New_ECG() { goal_ = 0.01f; }

  // The last one's ghost stays after a miss.
  void EndDrag() override { _iAmTheLast ? DragTool::EndDrag() : CheckUpTool::EndDrag(); }

  Ref<Node> oxygen_collider;  // its own spot on the chest
  int Nexttool = 0;
  bool _iAmTheLast = false;  // then the machine comes instead of the next tool
  Ref<Node> _machine;

 private:
  int HintIndex() const override { return Nexttool - 1; }
  bool IsTarget(const Node& other) const override { return other.name == oxygen_collider->name; }
  Routine Place(Ref<Node> target) override;
};

}  // namespace heart
