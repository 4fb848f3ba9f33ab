#pragma once

#include "engine/engine.h"

namespace hyper {

// One cell of the progress bar: the tool's icon, and the tick once it is done.
struct ProgressBarImage_Hyper {
  Ref<Node> cell;
  Ref<Node> toolImage;
  Ref<Node> tickImage;
};

// The care game's panels: the bar in play, pause, the complete panel with its coins and pictures,
// the patient card and the two covers.
class UIController_Hyper final : public Component {
 public:
  static Ref<UIController_Hyper> instance;

  Ref<Node> inGameUIPanel, pausePanel, completePanel, patientDetailsPanel;
  Ref<Node> fadePanel, fadePanel_GamePlay;
  // The patient as the start's cover shows it, over the room: the scene goes on under the cover.
  Ref<Node> coverPatient;
  Ref<Node> fakeFoot;
  std::vector<ProgressBarImage_Hyper> progressBarImages;
  Ref<Node> Before, After;
  // The patient card's row of what is wrong: a badge for each ailment the level treats.
  std::vector<Ref<Node>> ailmentBadges;
  void ShowAilments(const std::vector<Picture>& ailments);
  int temp_number = 0;
  Ref<Text> _coinText;
  Ref<Node> _coins_particals;

  void Pause();
  void Resume();
  void LoadNextLevel();
  void RestartLeve();
  void MainMenu();
  void ShowRewardVedio();
  void RewardedVideoComplete() { Give_VedioReward(); }
  void Give_VedioReward();

  // The level's 100 coins, stored in the frame the level ends.
  void PayLevel();
  // 1.5 s later: the panel, the count-up and the pictures.
  void LevelCompleted();
  // The coin text climbs by 100.
  void StartCountUp() { StartRoutine(&UIController_Hyper::CountUp); }

 private:
  void OnCreate() override { instance = Ref(*this); }
  Routine CountUp();
};

// Fills the patient card.
class PatientDetails_Hyper final : public Component {
 public:
  Ref<Text> patientName, patientId, roomNumber;
  std::vector<std::string> patientNamesList;

 private:
  void OnStart() override;
};

}  // namespace hyper
