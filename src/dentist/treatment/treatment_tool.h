#pragma once

#include "dentist/common/drag_tool.h"
#include "dentist/common/sound_controller_dentist.h"
#include "dentist/treatment/gameplay_main_manager.h"

namespace dentist {

// A tray tool whose turn it is while the manager's index is its own.
class TreatmentTool : public DragTool {
 public:
  int Index() const { return index_; }

  Ref<GameplayMainManager> _gameplayMainManager;

  // In its turn and waiting, it can only be kept waiting by an any-time tool at work.
  bool OtherAtWork() const override { return _gameplayMainManager->toolSelected; }

 protected:
  explicit TreatmentTool(int index) : index_(index) {}

  bool InTurn() const override { return _gameplayMainManager->currentSelectedTool == index_; }
  // Keeps the any-time tools in their places until the turn passes on.
  void MarkSelected() { _gameplayMainManager->toolSelected = true; }
  // Returns to the tray and, once there, plays the done sound.
  Routine GoHome();
  void PassTurn();

 private:
  int index_;
};

}  // namespace dentist
