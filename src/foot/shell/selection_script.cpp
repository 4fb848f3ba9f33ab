/*
 * Readies the level cards when the screen starts, and takes a tapped card through the ads to its
 * scene. OnStart clears the ads, has the top banner back after a tenth of a second and sets the
 * locks before it raises onScreenStart. The patient pool is static, so it outlives the screen:
 * RandomPatient records its draw in previousPatient, and RemovePreviousPatient reads it when a
 * level ends.
 */
#include "foot/shell/selection_script.h"

#include "foot/shell/keys.h"
#include "foot/shell/scene_change.h"
#include "foot/shell/sound_controller_foot.h"
#include "services/gameplay_ads.h"

namespace foot {

void SelectionScript::OnStart() {
  services::HideTopBanner();
  services::HideMediumRectangle();
  StartRoutine(&SelectionScript::ShowBannerSoon);
  CheckLevelLock();
  onScreenStart.Raise();
}

Routine SelectionScript::ShowBannerSoon() {
  co_await RealSeconds(0.1f);
  services::ShowTopBanner();
}

// Level 1 is outside the loop, so its card stays as the scene built it. Cards count from 0: level
// 5 is levels[4].
void SelectionScript::CheckLevelLock() {
  MyUtils::SetBool(MyConstants_FootSurgery::LEVEL_5_UNLOCK, true);
  for (int level = 2; level <= kLevelCount; ++level) {
    if (level == kLevelCount) {
      LogDebug("Level 12  {}", kLevels.IsOpen(level) ? "True" : "False");
    }
    // A level still to be built keeps its card locked.
    if (!kLevels.IsOpen(level) || !SceneExists(kLevelScenes[level - 1])) continue;
    Node& button = *levels[level - 1];
    button.ChildAt(0).SetActive(true);
    button.ChildAt(1).SetActive(false);
    button.Require<Button>().interactable = true;
  }
}

void SelectionScript::SurgeryClicked(std::string num) {
  LogDebug("We here Under");
  Sounds().TapOnWoundSound();
  StartRoutine(&SelectionScript::LoadScene, std::move(num));
}

// The scene changes 1.6 seconds after the tap: 0.3 + 0.7 + 0.6.
Routine SelectionScript::LoadScene(std::string sceneNum) {
  services::ShowTopBanner();
  // Long enough for the pressed card to be seen to spring back.
  co_await Seconds(0.3f);
  loadingScene->SetActive(true);
  co_await Seconds(0.7f);
  services::ShowInterstitial();
  co_await Seconds(0.6f);
  services::ShowTopBanner();
  ChangeScene(sceneNum);
}

void SelectionScript::RandomPatient() {
  randPatient = RandomInt(0, static_cast<int>(patientsArray.size()));
  patients.at(randPatient)->SetActive(true);
  previousPatient = randPatient;
  randPatient = -1;
}

void SelectionScript::RemovePreviousPatient() {
  if (previousPatient >= 0 && previousPatient < std::ssize(patientsArray)) {
    patientsArray.erase(patientsArray.begin() + previousPatient);
  }
  LogDebug("Patient Array {}", patientsArray.size());
  // Taking out the last entry refills the pool at once, so the next draw never meets an empty one.
  if (patientsArray.empty()) patientsArray = {0, 1, 2};
}

}  // namespace foot
