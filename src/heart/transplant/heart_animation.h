#pragma once

#include "shell/drag_tool.h"

#include "heart/common/tags.h"

namespace heart {

// The patient's heart. It beats feebly from the start; on the hand tray it is exchanged for a fresh
// one, which the player drags back into the slot that was its parent.
class Heart_Animation : public shell::DragTool {
 public:
  Heart_Animation() {
    pointerOffset = {-150, 150};
    slotPosition = {-70, 95};
  }

  static constexpr const char* kSlot = "HeartParent";

  // Freezes on the frame it is showing.
  void StopHeartBeat();
  void StartHeartBeat() { CallEvery(0.5f, 1.5f, &Heart_Animation::freshheartbeat); }
  // On the hand tray: fresh, still, and ready to be dragged.
  void ChangeToFreshHeart();
  // In the chest: fresh and beating.
  void ReplaceFreshHeart();

  void badheartbeat() { StartRoutine(&Heart_Animation::badheartbeat_start); }
  void Stopbadheartbeat() { StopRoutine(&Heart_Animation::badheartbeat_start); }
  void freshheartbeat() { StartRoutine(&Heart_Animation::freshheartbeat_start); }

  void BeginDrag();
  void Drag();
  void EndDrag();

  Picture badheart_Sprite1, badheart_Sprite2;
  Picture freshheart_Sprite1, freshheart_Sprite2;

 private:
  bool IsFrozen() const override { return IsLocked(node()); }
  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  Routine badheartbeat_start() { return Beat(badheart_Sprite1, badheart_Sprite2); }
  Routine freshheartbeat_start() { return Beat(freshheart_Sprite1, freshheart_Sprite2); }
  Routine Beat(Picture first, Picture second);
  void Show(const Picture& frame);
  void LieOnTray();

  Ref<Node> heartParent;
};

}  // namespace heart
