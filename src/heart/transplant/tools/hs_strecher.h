#pragma once

#include "heart/transplant/chest_opening.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// The rib spreader. On the chest, five taps on its handle open it; armed again, five more close it.
class HS_Strecher : public TrayTool {
 public:
  static constexpr const char* kTarget = "StrecherCollider";
  static constexpr Landing kLanding{{-120, 86}};
  static constexpr float kArmNotch = 31;

  // One notch, whichever way is next.
  void OpenStrecher();
  void ArmHandle();

  Ref<Node> body;  // the right arm, which carries the handle
  Ref<Node> side;  // the left arm
  Ref<Node> handle;
  Ref<Node> handle_hint;
  Ref<ChestOpening> opening;
  bool isStrecherOpen = false;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine StrecherAnimation();
  Routine StrecherCloseAnimation();
  Routine Notch(float direction);

  int strecher_click = 0;
};

// A spreader that works by itself, once one of its routines is started.
class HS_StrecherCollision : public Component {
 public:
  Routine StrecherAnimation();
  Routine CloseStrecher();

  Ref<Node> s_left, s_right;
  Ref<ChestOpening> opening;

 private:
  void OnStart() override { tray_strecher = node().Parent(); }
  void OnTriggerBegin(Node& other) override;
  Routine Spread(float direction);

  Ref<Node> tray_strecher;
};

}  // namespace heart
