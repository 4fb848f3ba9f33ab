#include "heart/selection_angina/selection/character_sel_manager.h"

#include "heart/common/constans.h"
#include "heart/common/progress.h"
#include "heart/common/sounds.h"
#include "services/gameplay_ads.h"
#include "shell/fade.h"
#include "shell/keys.h"

namespace heart {

void CharacterSelManager::OnStart() {
  SetTimeScale(1);
  CheckCharLock();
  services::HideTopBanner();
  services::ShowTopBanner();
  if (Constans::OpenedNewSceane) {
    FadeImage->SetActive(true);
    CallAfter(1, &CharacterSelManager::CharacterClicked, CurrentCharacteNumber);
  } else {
    shell::Fade::KeepFaded = false;
  }
  Assigne_Postion(CurrentCharacteNumber - 1);
}

void CharacterSelManager::CheckCharLock() {
  for (int patient = 1; patient <= kPatientCount; ++patient) {
    if (!shell::MyUtils::GetBool(PatientKey(patient))) continue;
    Open(patient);
    CurrentCharacteNumber = patient;
  }
}

void CharacterSelManager::Open(int patient) {
  chars.at(patient - 1)->interactable = true;
  rewarded_buttons.at(patient - 1)->SetActive(false);
  locked.at(patient - 1)->SetActive(false);
}

void CharacterSelManager::Assigne_Postion(int index) {
  auto& slide = Postion_Object->Require<PositionTweener>();
  slide.to.x = Postions.at(index);
  slide.SetEnabled(true);
}

void CharacterSelManager::CharacterClicked(int patient) {
  Sounds().PlayButtonTap();
  Constans::CHAR_NO = patient;
  shell::Fade::_Fade->FadeIn();
  CallAfter(1, [] { LoadScene(kSelectionScene); });
}

void CharacterSelManager::OfferVideoFor(int patient) {
  services::ShowRewardedVideo(Bind(*this, &CharacterSelManager::UnlockCharacter, patient));
}

void CharacterSelManager::Unlock_E(int patient) {
  shell::MyUtils::SetBool(PatientKey(patient), true);
  Open(patient);
}

}  // namespace heart
