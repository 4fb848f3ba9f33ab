#pragma once

#include "dentist/common/drag_tool.h"
#include "dentist/treatment/gameplay_main_manager.h"

namespace dentist {

// A tool outside the turns. It can be picked up, again and again, whenever no other is at work,
// and pulses now and then so as not to be forgotten.
class FreeTool : public DragTool {
 public:
  // Goes home even if another tool has begun to work meanwhile.
  void ObjectPointerUp() override;

  Ref<GameplayMainManager> _gameplayMainManager;

 protected:
  // `rest` is the seconds between two reminders.
  explicit FreeTool(float rest) : rest_(rest) {}

  void OnPickedUp() override { StopRoutine(&FreeTool::Move); }
  void BeginWork();
  void EndWork();
  void StartReminding();

 private:
  void OnStart() override { StartReminding(); }
  bool InTurn() const override { return !_gameplayMainManager->toolSelected; }
  Routine Move();

  float rest_;
};

// The suction straw. It drains the water in the mouth, which slowly comes back.
class WaterMouthTool final : public FreeTool {
 public:
  static constexpr const char* kTarget = "MouthWaterCollider";
  WaterMouthTool() : FreeTool(3) {}

  void WaterIsBack();

  Picture spriteAnim1, spriteAnim2;
  Ref<Node> mouthWaterGO;

 private:
  void OnReleased() override;
  void OnHit(Node& other) override;
  Routine MoveBackE();

  bool used = false;  // until the water is back
};

class CylinderOxygenTool final : public FreeTool {
 public:
  static constexpr const char* kTarget = "OxygenCylinderCollider";
  CylinderOxygenTool() : FreeTool(5) {}

  Ref<Node> oxygenParticles;

 private:
  void OnPickedUp() override;
  void OnHit(Node& other) override;
  Routine MoveBackE();
};

}  // namespace dentist
