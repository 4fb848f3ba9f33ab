/*
 * Runs the level around the tools: it starts the music and banner, counts the finished tools and
 * swaps the patient's face. Once DonePressed is called, it fades out and loads the selection
 * screen.
 */
#include "eye/check_up/game_play_common_manager.h"

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"
#include "services/gameplay_ads.h"

namespace eye {

void GamePlayCommonManager::OnStart() {
  Sounds().EnableSFXsound();
  MyUtils_Eye::SetBool(MyConstants_Eye::EYE_INFECTED, true);
  Sounds().STOP_SplashBackgroundMusicSound();
  Sounds().PLAY_GamePlayMusicSound();
  services::ShowTopBanner();
}

void GamePlayCommonManager::ToolCountCounter() {
  // Tested for equality, so that a further call could not end the level again.
  if (++processedToolCount == 3) GamePlayEnd();
}

void GamePlayCommonManager::ShowOnly(Node& face) {
  for (const Ref<Node>& each : {happyExpressionGO, sadExpressionGO, normalExpressionGO}) {
    each->SetActive(each.get() == &face);
  }
}

Routine GamePlayCommonManager::GamePlayEndAnimE() {
  co_await Seconds(1);
  Sounds().PLAY_WeldoneSound();
  _fade->FadeIn();
  co_await Seconds(1.5f);
  Load__SelectionScreen();
}

}  // namespace eye
