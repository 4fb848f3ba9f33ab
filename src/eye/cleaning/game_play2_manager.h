#pragma once

#include "eye/common/level_manager.h"

namespace eye {

// Level 3, one eye of it: catcher, tweezer, laser, shower and tissue, in that order.
class GamePlay2Manager final : public LevelManager {
 public:
  enum ToolNumber { kCatcher = 1, kTweezer, kLaser, kShower, kTissue };
  static constexpr int kBugs = 2;
  static constexpr int kDirtSpots = 5;

  GamePlay2Manager() : LevelManager(3, 3) {}

  bool MayTake(int tool) const { return canMoveOtherTool && canSelectToolCount == tool; }
  bool EyeIsDry() const { return eyeWaterRemoveToolBool; }

  void CatcherToolMethod();
  // One call for each target that is removed.
  void BugRemoveCounter();
  void DirtRemoveCounter();
  void ShowerDirtRemoveCounter();
  void EyeWaterRemoveCounter();

  void ToolSelected() { noToolSelected = false; }
  void ToolNotSelected();
  // Swaps the catcher and the tweezer on the tray for the other three.
  void NextToolSet() { StartRoutine(&GamePlay2Manager::NextToolSet_E); }

  // Does nothing while anything is left on the eye.
  void GamePlayEnd();
  void NextScreenButton();

  Ref<Node> eyeBaseGO, catcherUp, catcherDown;
  Ref<Node> eyeWaterGO, problemsGO, showerDirtGO;
  Ref<Node> catcherGO, tweezerGO, laserGO, showerGO, tissueGO;
  std::string nextLevelToLoad;
  bool LastEye = false;
  float waitTimeForCatcher = 0.3f;
  int canSelectToolCount = kCatcher;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Count(int& removed, int total, bool& toolIsDone, std::string_view message);
  Routine CatcheEyeAnimE();
  Routine ToolPopAnimE();
  Routine PulseIfDue(int number, bool toolIsDone, Ref<Node> tool);
  Routine NextToolSet_E();
  Routine GamePlayEndAnimE();

  std::array<Picture, 4> spritesOfEyeBase_{"eye/cleaning/lids_1", "eye/cleaning/lids_2",
                                           "eye/cleaning/lids_3", "eye/cleaning/lids_4"};
  int dirtRemoveCount = 0, bugRemoveCount = 0, showerDirtRemoveCount = 0, eyeWaterRemoveCount = 0;
  bool dirtRemoveToolBool = false, bugRemoveToolBool = false, showerDirtRemoveToolBool = false,
       eyeWaterRemoveToolBool = false;
  bool canMoveOtherTool = false;
  bool canPopTool = false;
  bool noToolSelected = true;
};

// Shows the chosen patient's iris on its image.
class EyeSelect final : public Component {
  void OnStart() override;
};

}  // namespace eye
