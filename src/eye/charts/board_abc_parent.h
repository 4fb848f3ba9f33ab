#pragma once

#include "eye/charts/game_play3_manager.h"

namespace eye {

// Hangs up one of the letter charts, and points at its letters with the stick.
class BoardAbcParent final : public Component {
 public:
  static constexpr int kLettersToRead = 10;

  struct Chart {
    Ref<Node> sheet;  // hidden
    std::string letters;
    std::vector<Vec2> stickPositions;  // one for each letter
  };

  // Points at the next letter, or ends the level after the last.
  void AbcTargetSet();

  Ref<GamePlay3Manager> _gamePlay3Manager;
  Ref<Node> stickGO;
  std::vector<Chart> charts;

 private:
  void OnStart() override;
  void OnUpdate() override;

  int randomImageSelector = 0;
  int abcCount = 0;
};

}  // namespace eye
