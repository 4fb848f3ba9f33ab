/*
 * Opens the patients whose saved key is set and turns a tap into a new CHAR_NO and a fresh load of
 * the selection scene. If OpenedNewSceane is set at the start, the newest patient is chosen in the
 * same way after a second, behind FadeImage. The video's callback leads to Unlock_E, which saves
 * the key as well as opening the patient, so the next load finds it open.
 */
#include "heart/selection_angina/selection/character_sel_manager.h"

#include "heart/common/constans.h"
#include "heart/common/progress.h"
#include "heart/common/sounds.h"
#include "heart/selection_angina/selection/strip.h"
#include "services/gameplay_ads.h"
#include "shell/fade.h"
#include "shell/keys.h"

namespace heart {

void CharacterSelManager::OnStart() {
  SetTimeScale(1);
  CheckCharLock();
  CallAd();
  LogDebug("patient {}, level {}", Constans::CHAR_NO, Constans::GP_NO);
  LogDebug("choosing the newest patient: {}", Constans::OpenedNewSceane);
  if (Constans::OpenedNewSceane) {
    FadeImage->SetActive(true);
    CallAfter(1, &CharacterSelManager::OpenGamePlay);
  } else {
    shell::Fade::KeepFaded = false;
  }
  Assigne_Postion(CurrentCharacteNumber - 1);
}

void CharacterSelManager::CallAd() {
  services::HideTopBanner();
  services::ShowTopBanner();
}

// The highest open number wins, whatever the gaps: with keys 1, 2 and 4 set, CurrentCharacteNumber
// ends as 4. With none set it stays 1.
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
  SlideStrip(*Postion_Object, Postions.at(index));
}

void CharacterSelManager::CharacterClicked(int patient) {
  Sounds().PlayButtonTap();
  Constans::CHAR_NO = patient;
  shell::Fade::_Fade->FadeIn();
  StartRoutine(&CharacterSelManager::Changescene);
}

Routine CharacterSelManager::Changescene() {
  // The second leaves the fade begun in CharacterClicked time to run before the scene changes.
  co_await Seconds(1);
  LoadScene(kSelectionScene);
}

void CharacterSelManager::OfferVideoFor(int patient) {
  services::ShowRewardedVideo(Bind(*this, &CharacterSelManager::UnlockCharacter, patient));
}

void CharacterSelManager::Unlock_E(int patient) {
  shell::MyUtils::SetBool(PatientKey(patient), true);
  Open(patient);
}

}  // namespace heart
