/*
 * Runs the level from greeting to completion. OnStart sets the patient's mood and may show the
 * greeting; each marker that arrives calls CheckCountPlusProcessed, and the second starts a chain
 * of timed routines that ends in the level-complete popup. A separate path fades out and loads the
 * charts scene instead.
 */
#include "eye/alignment/game_play1_manager.h"

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"
#include "services/gameplay_ads.h"

namespace eye {

void GamePlay1Manager::OnStart() {
  services::ShowTopBanner();
  face_ = Find<kit::PatientFace>();
  // An infected patient gets no greeting, so the popup and the coaching keep the active state they
  // already had.
  if (MyUtils_Eye::GetBool(MyConstants_Eye::EYE_INFECTED)) return SadExpression();
  HappyExpression();
  ShowGreeting(true);
  Sounds().PLAY_PopupSound();
}

void GamePlay1Manager::ShowGreeting(bool shown) {
  afterSurgerPopup->SetActive(shown);
  coaching->SetActive(!shown);
}

void GamePlay1Manager::SadExpression() {
  if (face_) face_->SetMood(kit::Mood::Worried);
}

// A laugh shuts the eyes, so it settles into a smile.
void GamePlay1Manager::HappyExpression() {
  if (!face_) return;
  face_->SetMood(kit::Mood::Calm);
  face_->React(kit::Mood::Happy, 3);
}

void GamePlay1Manager::CheckCountPlusProcessed() {
  // Testing for exactly 2 lets the ending start once, even if more arrivals were counted.
  if (++countPlusProcessed != 2) return;
  LogDebug("GamePlayEnd");
  HappyExpression();
  // The praise sounds 0.5 seconds after this delay and the popup follows 0.1 later, about 2.1
  // seconds after the second arrival.
  CallAfter(1.5f, &GamePlay1Manager::MoveToNextScene);
}

Routine GamePlay1Manager::GamePlayEndE() {
  co_await Seconds(0.5f);
  Sounds().PLAY_GoodJobWithChimeAndApplaudSound();
  EyeInfectedGamePlayEnd();
}

void GamePlay1Manager::EyeInfectedGamePlayEnd() {
  exit->StopIEnum();
  StartRoutine(&GamePlay1Manager::LoadGamePlay2E);
}

Routine GamePlay1Manager::LoadGamePlay2E() {
  // Comes before the wait, so the level is unlocked by the time the popup shows.
  UnlockLevel();
  co_await Seconds(0.1f);
  ShowLevelCompletePopup();
}

void GamePlay1Manager::NotEyeInfectedGamePlayEnd() {
  exit->StopIEnum();
  StartRoutine(&GamePlay1Manager::LoadGamePlay3E);
}

Routine GamePlay1Manager::LoadGamePlay3E() {
  co_await Seconds(0.1f);
  _fade->FadeIn();
  co_await Seconds(2);
  LoadScene(kChartsScene);
}

void CharacterSelectOfGameplay1::OnCreate() {
  const int character = SelectedCharacter();
  // Characters count from 1 and the list from 0, so character 3 shows entry 2.
  for (int i = 0; i < std::ssize(characters); ++i) characters[i]->SetActive(i + 1 == character);
}

}  // namespace eye
