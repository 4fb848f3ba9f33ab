#pragma once

#include "heart/common/drag_tool.h"
#include "heart/selection_angina/sp_manager.h"

namespace heart {

// A drag tool of the check-up. While it is held, a ring and a ghost of the tool show where it goes.
class CheckUpTool : public DragTool {
 public:
  void BeginDrag() override;
  void EndDrag() override;
  // Shows the ghost.
  void HintDhekaDO() { ShowGhost(true); }

  Ref<Node> HintObject;  // the ghost, if it has one

 protected:
  void OnStart() override;
  void OnPickedUp() override;
  void OnDropped() override { _manager->DisbaleHint(HintIndex()); }
  // Which of the sequencer's rings is this tool's.
  virtual int HintIndex() const = 0;

  // Lands, and takes the hints away.
  void Settle(Node& target, Landing landing, TweenOptions move, float turnSeconds = 0);
  void Pop(Node& target) { _manager->StartRoutine(&ToolSequencer::Pop, Ref(target)); }
  // Sparkles on the spot it has treated, and goes back to the tray, fading on the way.
  Routine GoBack(Ref<Node> treated, float secondsToSwap = 0.3f);

  bool hintsWhenLocked_ = false;  // a drag shows the ghost even when it cannot lift the tool
  float ghostLingers_ = 0;        // seconds after the landing
  Ref<SP_Manager> _manager;
  Ref<Node> target_;  // once it has landed

 private:
  void ShowGhost(bool shown);
};

}  // namespace heart
