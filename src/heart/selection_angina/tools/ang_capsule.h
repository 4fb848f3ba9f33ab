#pragma once

#include "heart/selection_angina/tools/check_up_tool.h"
#include "shell/popups/level_complete_popup.h"

namespace heart {

// The capsule. Once it is swallowed, a clock ticks while the medicine works.
class ANG_capsule : public CheckUpTool {
 public:
  static constexpr const char* kTarget = "CapsuleCollider";
  static constexpr Landing kLanding{{-2.6f, 1.6f}};

  void EndDrag() override;

  Ref<Node> TimerObj;  // slides in on its position tweener; child 0 is the turning hand
  Ref<Node> Mounth;    // the open mouth
  Ref<shell::LevelCompletePopup> levelComplete;
  Event onMedicineWorked;

 private:
  int HintIndex() const override { return 4; }
  void OnPickedUp() override;
  void OnTriggerBegin(Node& other) override;
  Routine TimerMoveIn();
  Routine EnablePopup();
};

}  // namespace heart
