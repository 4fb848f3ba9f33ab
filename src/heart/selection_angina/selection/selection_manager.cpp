/*
 * Unlocks the level cards from saved progress, times the banners, and takes a tapped card through
 * to its gameplay scene. The tap stores the level in Constans::GP_NO, and LoadGameplay then runs
 * the fades, the loading panel and the interstitial before it loads what SceneOfLevel names. That
 * name depends on the level and, for the first three, on the patient.
 */
#include "heart/selection_angina/selection/selection_manager.h"

#include "heart/common/constans.h"
#include "heart/common/progress.h"
#include "heart/common/sounds.h"
#include "heart/selection_angina/selection/strip.h"
#include "kit/level_card.h"
#include "services/gameplay_ads.h"
#include "shell/fade.h"
#include "shell/keys.h"
#include "shell/popups/quit_btn.h"
#include "shell/tween_player.h"

namespace heart {
namespace {

using shell::Fade;

void HideBanners() {
  services::HideMediumRectangle();
  services::HideTopBanner();
}

}  // namespace

// Levels 1 to 3 share one scene per patient, so level 2 with patient 4 gives Angina_Char4, and
// GP_NO tells the levels apart there. A level outside 1 to 9 gives an empty name, for which
// LoadGameplay loads nothing.
std::string SceneOfLevel(int level, int patient) {
  if (level >= 1 && level <= 3) return fmt::format("Angina_Char{}", patient);
  if (level == 4) return "5_HeartTransplant";
  if (level == 5) return "5_HeartTransplant 2";
  if (level >= 6 && level <= 8) return "5_HeartTransplant 3";
  if (level == 9) return "5_HeartTransplant 4";
  return {};
}

void SelectionManager::OnStart() {
  CheckLevelLock();
  UseClinicMusic();
  HideBanners();
  CallAfter(2, &SelectionManager::HideAds);
  LogDebug("patient {}, level {}", Constans::CHAR_NO, Constans::GP_NO);
  LogDebug("lock checks: {}", LoadLevel);
  Constans::OpenedNewSceane = false;
  Fade::KeepFaded = false;
}

void SelectionManager::CheckLevelLock() {
  const int opened = shell::MyUtils::GetInt(Constans::LastLevelUnlocked);
  // Index i holds level i + 1, so a saved 3 opens levels 2 to 4. The second bound keeps a saved
  // number larger than the list from running past its end.
  for (int i = 1; i <= opened && i < std::ssize(levels); ++i) {
    kit::SetLocked(*levels[i], false);
  }
  ++LoadLevel;
}

// Again, for an ad that the last screen asked for and that has only now arrived.
void SelectionManager::HideAds() {
  HideBanners();
  // The top banner thus comes back about five seconds after the start, two before this call and
  // three after.
  CallAfter(3, &SelectionManager::CallAd);
}

void SelectionManager::CallAd() { services::ShowTopBanner(); }

void SelectionManager::Assigne_Postion(int index) {
  SlideStrip(*Postion_Object, Postions.at(index));
  if (auto* player = levels.at(index)->Get<shell::TweenPlayer>()) player->SetEnabled(true);
}

void SelectionManager::SetScrollerPosition() {
  LogDebug("{}", index);
  Assigne_Postion(index);
}

int SelectionManager::RandomSelection(int index) {
  std::vector choices{1, 2, 3, 4, 5};
  // The argument is a value to leave out, not a position: 3 leaves 1, 2, 4 and 5 to draw from.
  std::erase(choices, index);
  return choices[RandomInt(0, std::ssize(choices))];
}

void SelectionManager::GamePlayClicked(int level) {
  // The first tap sets chosen_ and later ones stop here, so a second card cannot change GP_NO or
  // start another load during the wait.
  if (std::exchange(chosen_, true)) return;
  Constans::GP_NO = level;
  LogDebug("GP_NO :{}", level);
  StartRoutine(&SelectionManager::LoadGameplay, level);
  services::HideTopBanner();
  Fade::KeepFaded = false;
}

Routine SelectionManager::LoadGameplay(int level) {
  Fade::_Fade->FadeInFadeOut();
  co_await Seconds(Fade::kDarkAfter);
  // Shown only once the fade is dark, so the panel does not pop up in view. The second fade below
  // hides the change to the gameplay scene likewise.
  loading_screen->SetActive(true);
  shell::QuitBtn::SetLoading(true);
  co_await Seconds(1.5f);
  services::ShowInterstitial();
  services::ShowTopBanner();
  co_await Seconds(1.5f);
  Fade::_Fade->FadeInFadeOut();
  co_await Seconds(Fade::kDarkAfter);
  shell::QuitBtn::SetLoading(false);
  Constans::OpenedNewSceane = false;
  RecordLevelStarted();
  const std::string scene = SceneOfLevel(level, Constans::CHAR_NO);
  LogDebug("level {} plays in \"{}\"", level, scene);
  if (!scene.empty()) LoadScene(scene);
}

}  // namespace heart
