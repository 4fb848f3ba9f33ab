#pragma once

#include "engine/engine.h"

namespace heart {

// The scene that a level plays in; empty for a level that does not exist.
std::string SceneOfLevel(int level, int patient);

// Opens the level buttons that the player has earned, and starts the level that is chosen.
class SelectionManager : public Component {
 public:
  // Counts the lock checks, for the log.
  static inline int LoadLevel = 0;

  // Only the first press counts.
  void GamePlayClicked(int level);
  // Slides the strip to the button `levels[index]`, and sets off its tween player if it has one.
  void Assigne_Postion(int index);
  void SetScrollerPosition();
  void Assigne_LoadLevel(int levelClicked) { LoadLevel = levelClicked; }
  // Any of 1 to 5 but `index`.
  static int RandomSelection(int index);

  std::vector<Ref<Node>> levels;  // buttons, each with its lock as child 1
  Ref<Node> loading_screen;
  Ref<Node> Postion_Object;     // the strip of buttons, which slides on its position tweener
  std::vector<float> Postions;  // of the strip, for each button
  int index = 0;                // where SetScrollerPosition slides to

 private:
  void OnStart() override;
  void CheckLevelLock();
  void HideAds();
  void CallAd();
  Routine LoadGameplay(int level);

  bool chosen_ = false;
};

}  // namespace heart
