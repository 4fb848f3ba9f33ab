#pragma once

#include "heart/popups/repair/her_tool.h"

namespace heart {

// A socket for any one pipe.
class HER_PipeWall : public RepairTarget {
 public:
  static constexpr std::string_view kTag = "_HeartWall";

  void DisableHint() { Take(); }
};

// Connected at the start of the repair, and tapped away at its end.
class HER_WallPipe : public RepairTool {
 public:
  static constexpr Vec2 kLanding{-17, 100};

  void NextPipe() override;
  void ObjectPointerDown() override;
  // It stays on its socket, and calls for the next.
  void MoveBack() { StartRoutine(&HER_WallPipe::MoveBackE); }

  Ref<PositionTweener> _tweenPos;  // slides it into the tray
  Ref<Node> nextTool;              // the next pipe, or the manager
  Ref<Node> finishParticle;
  Ref<Node> hintForRemovePipe;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Connect();
  Routine MoveBackE();

  bool isDone = false;  // tapped away
};

}  // namespace heart
