#pragma once

#include "eye/common/level_manager.h"

namespace eye {

// The number or letter that an answer button shows: the last part of its picture's name.
std::string SignOn(Node& button);

// Levels 4 to 6: the number chart, the letter chart and the wires. It deals the answer buttons.
class GamePlay3Manager final : public LevelManager {
 public:
  static constexpr int kNumberLevel = 4, kLetterLevel = 5, kWireLevel = 6;
  static constexpr int kNumbersToRead = 11;
  using Buttons = std::array<Ref<Node>, 3>;

  GamePlay3Manager() : LevelManager(kNumberLevel, kWireLevel) {}

  // After a right number: deals the next, or ends the level.
  void NextNumberTarget();
  // Deals the letter buttons for strTargetAbc.
  void NewAbcTargetAssign();
  void OpenWirePanel() { StartRoutine(&GamePlay3Manager::SwitchToWirePanelE); }
  void FinishGamePlay3() { FinishLevel(); }
  // The button that shows the answer, if a question is open.
  Node* RightButton();

  Ref<Node> parentNumber, parentAbc, parentWireJoin;
  Ref<Node> board123GO;
  Buttons buttons123, buttonsAbc;
  std::array<std::string, 3> _strings;
  Ref<Text> _descriptiontext;

  std::string strOfCorrectNumberBtn;
  std::string strOfCorrectAbcBtn;  // both empty until the stick has pointed
  std::string strTargetAbc;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowNummberGame();
  void NewNumberTargetAssign();
  Routine PopNumberAnimE();
  Routine SwitchToAbcPanelE();
  Routine SwitchToWirePanelE();

  int numberCount = 0;
};

}  // namespace eye
