/*
 * Runs the hospital's opening scenes: a timed hop to scene 1, and a title whose buttons start
 * routines that wait before they act. Pressing play raises the loading panel and hands over to a
 * routine that spends 4 s on ads before the selection opens. Until then the play button pulses now
 * and then, by one of two routines picked at random.
 */
#include "general_hospital/title.h"

#include "general_hospital/keys.h"
#include "general_hospital/music.h"
#include "general_hospital/sound_controller.h"
#include "services/gameplay_ads.h"
#include "services/links.h"
#include "shell/popups/exit.h"

namespace general_hospital {
namespace {

constexpr float kLinkDelay = 0.3f;

}  // namespace

Routine StartingSceneManager::SceneLoad() {
  co_await Seconds(3);
  engine::LoadScene(1);
}

void SplashScript::OnStart() {
  // A stored 1 means the music is switched off; there may be no instance to pause, hence the first
  // test.
  if (DontDestroy::instance && MyUtils::GetInt(MyConstants_Genral::MUSIC) == 1) {
    DontDestroy::instance->node().Require<AudioSource>().Pause();
  }
  services::ShowTopBanner();
  // The title calls for a pulse every few seconds.
  CallEvery(2, 4, &SplashScript::PlayBtnAnim);
}

void SplashScript::PlayBtnAnim() {
  if (RandomInt(1, 3) == 2) {
    StartRoutine(&SplashScript::PlayBtnLoop);
  } else {
    StartRoutine(&SplashScript::PlayBtnOnce);
  }
}

Routine SplashScript::PlayBtnLoop() {
  co_await Seconds(1);
  auto& pulse = playBtn->Require<ScaleTweener>();
  // Two beats 0.2 s apart: forward at 1 s and 1.2 s, back at 1.1 s and 1.3 s.
  for (int beat = 0; beat < 2; ++beat) {
    if (beat > 0) co_await Seconds(0.1f);
    pulse.PlayForward();
    co_await Seconds(0.1f);
    pulse.PlayReverse();
  }
}

Routine SplashScript::PlayBtnOnce() {
  co_await Seconds(1);
  auto& pulse = playBtn->Require<ScaleTweener>();
  pulse.PlayForward();
  co_await Seconds(0.1f);
  pulse.PlayReverse();
}

void SplashScript::PlayClicked() {
  // The loading panel swallows a second tap; this keeps a second press from starting again.
  if (std::exchange(leaving_, true)) return;
  loading->SetActive(true);
  StartRoutine(&SplashScript::LoadScene);
  if (auto* sounds = Find<SoundController>()) sounds->ButtonTap();
}

Routine SplashScript::LoadScene() {
  shell::Exit::CloseGate();
  // The rectangle stays up for 4 s, 1 before the interstitial is asked for and 3 after, and goes
  // just before the scene changes.
  services::ShowMediumRectangle();
  co_await Seconds(1);
  services::ShowInterstitial();
  co_await Seconds(3);
  services::HideMediumRectangle();
  engine::LoadScene(kSelectionScene);
}

Routine SplashScript::MoreClickedDelay() {
  co_await Seconds(kLinkDelay);
  services::OpenLink(services::Link::MoreGames);
}

Routine SplashScript::RateClickedDelay() {
  co_await Seconds(kLinkDelay);
  services::OpenLink(services::Link::StorePage);
}

Routine SplashScript::PrivacyClickedDelay() {
  co_await Seconds(kLinkDelay);
  services::OpenLink(services::Link::PrivacyPolicy);
}

}  // namespace general_hospital
