#pragma once

#include "shell/drag_tool.h"
#include "shell/tween_player.h"

namespace hyper {

enum class MovementType { FingerPotion, ReleventFingerPostion };

// The holder every care tool sits on: it follows the finger while the level lets tools move, never
// leaves the screen, and hands over to the next tool once its tool is done.
class MoveMe final : public shell::DragTool {
 public:
  // Raised once per finished tool; it lives as long as the game.
  static Event& CallNextTool();

  MovementType movementType = MovementType::FingerPotion;
  // In screen pixels, added to the pointer in FingerPotion.
  float Difference_Value_X = 0, Difference_Value_Y = 0;
  // The finger's offset from the holder at touch-down, in world units.
  float deltaX = 0, deltaY = 0;
  Ref<Body> rb;
  // Takes the tool back or away when it is done.
  Ref<shell::TweenPlayer> tweenPlayer;

  void This_ToolWorkCompleted();
  // Whether its tool is done and has handed over.
  bool HandedOver() const { return handedOver_; }

  // Whether every level manager of the scene lets tools follow the finger.
  static bool CanMove();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void KeepOnScreen();

  bool handedOver_ = false;
};

// The holder on the tool's node or its nearest parent that has one.
MoveMe* HolderOf(Node& tool);

}  // namespace hyper
