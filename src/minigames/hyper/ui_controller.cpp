#include "minigames/hyper/ui_controller.h"

#include "minigames/hyper/level_flow.h"
#include "services/gameplay_ads.h"
#include "shell/scene_names.h"
#include "shell/wallet.h"

namespace hyper {

Ref<UIController_Hyper> UIController_Hyper::instance;

// Refused once the level has ended, so that nothing can leave between the end and the panel.
void UIController_Hyper::Pause() {
  if (const LevelFlow* flow = LevelFlow::Running(); flow && flow->HasEnded()) return;
  SetTimeScale(0);
  inGameUIPanel->SetActive(false);
  pausePanel->SetActive(true);
  services::HideTopBanner();
  services::ShowMediumRectangle();
}

void UIController_Hyper::Resume() {
  services::HideTopBanner();
  services::HideMediumRectangle();
  services::ShowTopBanner();
  SetTimeScale(1);
  pausePanel->SetActive(false);
  inGameUIPanel->SetActive(true);
}

void UIController_Hyper::LoadNextLevel() {
  SetTimeScale(1);
  LoadScene(CurrentSceneIndex());
}

// Mended: from the pause panel the clock would stay stopped in the new level, and the advert that
// pausing showed would stay over the next scene's buttons.
void UIController_Hyper::RestartLeve() {
  services::HideMediumRectangle();
  SetTimeScale(1);
  LoadScene(CurrentSceneIndex());
}

void UIController_Hyper::MainMenu() {
  services::HideMediumRectangle();
  SetTimeScale(1);
  LoadScene(shell::kHubScene);
}

void UIController_Hyper::ShowRewardVedio() {
  shell::wallet::EarnByVideo(Bind(*this, &UIController_Hyper::StartCountUp));
}

void UIController_Hyper::Give_VedioReward() {
  shell::wallet::Earn(shell::wallet::kVideoReward);
  StartCountUp();
}

void UIController_Hyper::PayLevel() { shell::wallet::Earn(shell::wallet::kLevelReward); }

void UIController_Hyper::LevelCompleted() {
  inGameUIPanel->SetActive(false);
  completePanel->SetActive(true);
  StartRoutine(&UIController_Hyper::CountUp);
  Before->SetActive(true);
  After->SetActive(true);
}

Routine UIController_Hyper::CountUp() {
  _coins_particals->SetActive(true);
  for (int step = 0; step < 50; ++step) {
    temp_number += 2;
    _coinText->text = std::to_string(temp_number);
    co_await Seconds(0.03f);
  }
  _coins_particals->SetActive(false);
}

void PatientDetails_Hyper::OnStart() {
  if (!patientNamesList.empty()) {
    patientName->text = patientNamesList[RandomInt(0, static_cast<int>(patientNamesList.size()))];
  }
  patientId->text = std::to_string(RandomInt(20, 100));
  roomNumber->text = std::to_string(RandomInt(1, 51));
}

}  // namespace hyper
