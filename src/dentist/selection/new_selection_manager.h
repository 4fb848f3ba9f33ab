#pragma once

#include "engine/engine.h"

namespace dentist {

// Pages through the level buttons, locks those not yet earned, and starts the one that is chosen.
class NewSelectionManager : public Component {
 public:
  static constexpr float kPageWidth = 800;
  static constexpr int kPageCount = 4;

  void Forward() { TurnPage(1); }
  void Backward() { TurnPage(-1); }
  // A level's button calls this, and then one of the two below. Only the first choice counts.
  void SetGp(int gp);
  void SelectCharacterOfCommon(int charIndex);
  void SelectCharacterOfMain(int charIndex);
  void CheckLevelLock();
  // The page on show, or on its way.
  int Page() const { return page_; }

  std::vector<Ref<Node>> levels;  // buttons, each with its lock as child 1
  Ref<Node> playerParent;         // the strip that carries them
  float swipeTime = 1;
  Ref<Node> loadingGO;
  Event onPageTurned;

 private:
  void OnStart() override;
  void TurnPage(int pages);
  void AllowSwipe() { canSwipe = true; }
  Routine Launch(std::string scene);

  int page_ = 0;
  bool canSwipe = true;
  bool characterSelected = false;
};

}  // namespace dentist
