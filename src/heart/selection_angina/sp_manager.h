#pragma once

#include "heart/common/tool_sequencer.h"

namespace heart {

// The sequencer of the check-up levels.
class SP_Manager : public ToolSequencer {
 public:
  void EnableTool(int index) override;
  // What follows the injection, and the gown: the tool in the next holder.
  void ToolsBack() { EnableNextTool(); }
  void ShowWellDonePopup() { EnableNextTool(); }
  Routine Pop(Ref<Node> target) override { return Swell(target, 0.2f, 0.13f); }

  void ShowHint(int index);
  void DisbaleHint(int index) { SetHint(index, false); }
  // A fade in silence. Level 1 goes on after it; the others move to the operating theatre.
  void ChangeScene();

  // Another way to open a level: the first five holders slide in, and a tool is handed over.
  Routine BringTools();
  // Sends the hand to a ring. From ring 4 on it goes beside it, and only with `notRisticAfter3`.
  Routine Drag_hint(int index);
  // Moves the second hand between two local points.
  void Show_Hand_Hint(Vec3 from, Vec3 to);
  void Hide_hint() { Hand_motion->SetActive(false); }

  std::vector<Ref<Node>> hints;  // rings on the patient; a level leaves empty those it does not use
  Ref<Node> Hand_motion;         // the second hand, with a position tweener
  bool notRisticAfter3 = false;

 private:
  void EnableNextTool() { EnableTool(index_ + 1); }
  Node* HintAt(int index);
  void SetHint(int index, bool shown);
  Routine ChangeScene_E();

  int index_ = 0;
};

}  // namespace heart
