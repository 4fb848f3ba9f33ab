#pragma once

#include "eye/common/level_manager.h"
#include "kit/patient_face.h"

namespace eye {

// Level 2: ends when both markers are on their goals.
class GamePlay1Manager final : public LevelManager {
 public:
  GamePlay1Manager() : LevelManager(2, 2) {}

  void CheckCountPlusProcessed();
  void SadExpression();
  void HappyExpression();
  void DisableAfterSurgeryPopUp() { ShowGreeting(false); }

  void EyeInfectedGamePlayEnd();
  // Straight on to the charts, with no popup and no pay. The level itself never ends this way.
  void NotEyeInfectedGamePlayEnd();

  Ref<Node> afterSurgerPopup;
  Ref<Node> coaching;  // waits until that popup has been closed

 private:
  void OnStart() override;
  void ShowGreeting(bool shown);
  void MoveToNextScene() { StartRoutine(&GamePlay1Manager::GamePlayEndE); }
  Routine GamePlayEndE();
  Routine LoadGamePlay2E();
  Routine LoadGamePlay3E();

  Ref<kit::PatientFace> face_;
  int countPlusProcessed = 0;
};

// Shows the chosen patient, or none for a number that is nobody's.
class CharacterSelectOfGameplay1 final : public Component {
 public:
  std::vector<Ref<Node>> characters;  // from number 1 on

 private:
  void OnCreate() override;
};

}  // namespace eye
