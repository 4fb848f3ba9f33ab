#pragma once

#include "heart/common/tool_sequencer.h"

namespace heart {

// The sequencer of the check-up levels.
class SP_Manager : public ToolSequencer {
 public:
  void EnableTool(int index) override;
  // For a tool that names no successor: the one in the next holder.
  void EnableNextTool() { EnableTool(index_ + 1); }
  Routine Pop(Ref<Node> target) override { return Swell(target, 0.2f, 0.13f); }

  void ShowHint(int index);
  void DisbaleHint(int index) { SetHint(index, false); }
  // A fade in silence. Level 1 goes on after it; the others move to the operating theatre.
  void ChangeScene();

  std::vector<Ref<Node>> hints;  // rings on the patient; a level leaves empty those it does not use

 private:
  void SetHint(int index, bool shown);
  Routine ChangeScene_E();

  int index_ = 0;
};

}  // namespace heart
