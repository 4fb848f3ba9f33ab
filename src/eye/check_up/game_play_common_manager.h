#pragma once

#include "eye/common/level_manager.h"

namespace eye {

// Level 1: three measurements, in any order.
class GamePlayCommonManager final : public LevelManager {
 public:
  GamePlayCommonManager() : LevelManager(1, 1) {}

  // Each tool calls it once, as it starts back to the tray.
  void ToolCountCounter();
  void GamePlayEnd() { FinishLevel(); }
  void DonePressed() override { StartRoutine(&GamePlayCommonManager::GamePlayEndAnimE); }

  void HappyExpression() { ShowOnly(*happyExpressionGO); }
  void SadExpression() { ShowOnly(*sadExpressionGO); }
  void NormalExpression() { ShowOnly(*normalExpressionGO); }

  Ref<Node> happyExpressionGO, sadExpressionGO, normalExpressionGO;
  int processedToolCount = 0;

 private:
  void OnStart() override;
  void ShowOnly(Node& face);
  Routine GamePlayEndAnimE();
};

}  // namespace eye
