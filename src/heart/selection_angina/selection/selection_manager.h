#pragma once

#include "engine/engine.h"

namespace heart {

// The scene that a level plays in; empty for a level that does not exist.
std::string SceneOfLevel(int level, int patient);

// Opens the level buttons that the player has earned, and starts the level that is chosen.
class SelectionManager : public Component {
 public:
  // Only the first press counts.
  void GamePlayClicked(int level);

  std::vector<Ref<Node>> levels;  // buttons, each with its lock as child 1
  Ref<Node> loading_screen;

 private:
  void OnStart() override;
  void CheckLevelLock();
  Routine DelayBanner();
  Routine LoadGameplay(int level);

  bool chosen_ = false;
};

}  // namespace heart
