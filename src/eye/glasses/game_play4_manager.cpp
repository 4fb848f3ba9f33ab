/*
 * Runs the two games of one scene. The level number picks the game to show, and the lens slots and
 * the finish button report back here. The second right lens ends level 7, and the button ends
 * level 8; both endings call UnlockLevel and then open the popup.
 */
#include "eye/glasses/game_play4_manager.h"

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"
#include "services/gameplay_ads.h"

namespace eye {

void GamePlay4Manager::OnStart() {
  services::ShowTopBanner();
  ShowGameOf(Constants_Eye::GP_NO);
}

void GamePlay4Manager::OnUpdate() {
  if (DebugKeyPressed('a')) ShowGameOf(kLensLevel);
  if (DebugKeyPressed('s')) ShowGameOf(kGlassesLevel);
}

void GamePlay4Manager::ShowGameOf(int level) {
  // For another level both games stay as the scene built them.
  if (level != kLensLevel && level != kGlassesLevel) return;
  // Level 7 takes string 0 and level 8 string 1; the check above keeps the index in range.
  _descriptiontext->text = _strings[level - kLensLevel];
  lenseGO->SetActive(level == kLensLevel);
  glassesGO->SetActive(level == kGlassesLevel);
}

// Each face lasts until the next lens comes, so the patient answers the lens last tried.
void GamePlay4Manager::LensHappyExpression() { lensFace->SetMood(kit::Mood::Happy); }

void GamePlay4Manager::LensPainExpression() { lensFace->SetMood(kit::Mood::Ouch); }

void GamePlay4Manager::SwitchToGlassesGamePlay() {
  // Only a count of exactly 2 goes on, so a further call cannot end the level again.
  if (++correctLensCount != 2) return;
  LogDebug("LensFinished");
  _fade->FadeInFadeOut(Fade_Eye::Veil::Dim);  // within the level: a veil, not the curtain
  StartRoutine(&GamePlay4Manager::ShowLevelCompletePopup, 2.f);
}

Routine GamePlay4Manager::ShowLevelCompletePopup(float Sec) {
  UnlockLevel();
  LevelManager::ShowLevelCompletePopup();
  co_await Seconds(Sec);
}

void GamePlay4Manager::GlassesDoneButton() {
  // Without this, a press after the popup has opened would play the applause again.
  if (IsLevelComplete()) return;
  UnlockLevel();
  LevelManager::ShowLevelCompletePopup();
  Sounds().PLAY_GoodJobWithChimeAndApplaudSound();
}

void GamePlay4Manager::DoneHomeButton() {
  // Shuts the back key before the one-second wait, so that it cannot interrupt the departure.
  exit->StopIEnum();
  StartRoutine(&GamePlay4Manager::DoneHomeE);
}

Routine GamePlay4Manager::DoneHomeE() {
  co_await Seconds(1);
  LoadScene(kCarouselScene);
}

}  // namespace eye
