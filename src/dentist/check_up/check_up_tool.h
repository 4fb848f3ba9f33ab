#pragma once

#include "dentist/check_up/gameplay_common_manager.h"
#include "dentist/common/drag_tool.h"
#include "dentist/face/expressions.h"

namespace dentist {

// A tool that is used once: it lands on its target, does its work, and goes back for good. The
// patient holds still for it from the pick-up until it leaves.
class CheckUpTool : public DragTool {
 public:
  struct Job {
    int number;
    const char* targetTag;
    Vec2 landing = {0, 0};  // from the target
  };

  const Job job;
  Ref<GameplayCommonManager> _gameplayCommonManager;
  Ref<SetExpression> _setExpression;

 protected:
  explicit CheckUpTool(const Job& job);

  void OnPickedUp() override { _setExpression->StopFace(); }
  void OnReleased() override { _setExpression->StartFace(); }
  virtual void OnLanded() = 0;

  // Returns once the tool is in its slot.
  Routine GoHome();
  void ShowEitherFace();
  void PassTurn() { _gameplayCommonManager->NextTool(); }

 private:
  bool InTurn() const override { return _gameplayCommonManager->processedTool == job.number; }
  void OnHit(Node& other) override;
};

}  // namespace dentist
