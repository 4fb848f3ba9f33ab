#pragma once

#include "engine/engine.h"

namespace eye {

// Locks the levels not yet earned, and launches the one that is tapped.
class SelectionScreen_Eye final : public Component {
 public:
  void SelectCharacter(int levelno);
  void CheckLevelLock();

  Ref<Node> loading;
  // Both from level 1 on. A button's child 1 is its lock.
  std::vector<Ref<Node>> levels;
  std::vector<std::string> level_Name;

 private:
  void OnStart() override;
  Routine Launch();
};

}  // namespace eye
