/*
 * Runs the menu's buttons and a nurse's blinking as timed routines. Play shows the loading scene,
 * then the ad if one is due, and changes to the hub; More and Rate Us make their tap sound and
 * open a page a moment later.
 */
#include "foot/shell/main_menu_script.h"

#include "foot/shell/scene_change.h"
#include "foot/shell/sound_controller_foot.h"
#include "services/gameplay_ads.h"
#include "shell/scene_names.h"

namespace foot {

void MainMenuScript::OnStart() {
  if (playBtn) StartRoutine(&MainMenuScript::ShowPlayButton);
  services::ShowTopBanner();
}

Routine MainMenuScript::ShowPlayButton() {
  co_await Seconds(1.5f);
  ScaleTo(*playBtn, {1, 1, 1}, {.time = 0.6f, .ease = Ease::Spring, .local = true});
  co_await Seconds(0.6f);
  CallEvery(0.2f, 2, &MainMenuScript::PlayScalingPingPongStart);
}

void MainMenuScript::PlayScalingPingPongStart() {
  StartRoutine(&MainMenuScript::PlayScalingPingPong, playBtn);
}

Routine MainMenuScript::PlayScalingPingPong(Ref<Node> button) {
  co_await Seconds(0.01f);
  // A pulse out and back takes 0.2 seconds, so the 0.4 below gives about two.
  auto& pulse = button->Add<ScaleTweener>(Vec3{1, 1, 1}, Vec3{1.15f, 1.15f, 1},
                                          TweenerOptions{.time = 0.1f, .loop = Loop::PingPong});
  co_await Seconds(0.4f);
  pulse.SetEnabled(false);
  co_await Seconds(0.4f);
  pulse.Destroy();
  // The tweener may have stopped partway, so the size is put back by hand.
  button->SetLocalScale({1, 1, 1});
}

void MainMenuScript::PlayClicked() {
  if (clickedOnce) return;
  // Set before the routine starts and not cleared here, so a second tap cannot start another load.
  clickedOnce = true;
  Sounds().TapOnWoundSound();
  StartRoutine(&MainMenuScript::Loading);
  services::ShowMediumRectangle();
}

Routine MainMenuScript::Loading() {
  loadingScene->SetActive(true);
  if (hasAd) {
    hasAd = false;
    co_await Seconds(0.2f);
    services::ShowInterstitial();
  }
  co_await Seconds(2);
  services::HideMediumRectangle();
  ChangeScene(shell::kHubScene);
}

void MainMenuScript::MoreClicked() {
  Sounds().TapOnWoundSound();
  StartRoutine(&MainMenuScript::OpenLater, developerPage);
}

void MainMenuScript::RateUsClicked() {
  Sounds().TapOnWoundSound();
  StartRoutine(&MainMenuScript::OpenLater, storePage);
}

// The url is taken by value, so the routine has its own copy while it waits.
Routine MainMenuScript::OpenLater(std::string url) {
  co_await Seconds(0.3f);
  OpenUrl(url);
}

Routine NurseScript::BlinkCycles() {
  while (true) {
    randomNoOfTimeEyeBlink = RandomInt(1, 3);
    delayForBlink = RandomInt(1, 3);
    StartRoutine(&NurseScript::Blink);
    // A draw of 1 gives one blink, any other two. A blink lasts 0.4 seconds, so the second, a full
    // second later, finds the first one over.
    if (randomNoOfTimeEyeBlink != 1) {
      co_await Seconds(1);
      StartRoutine(&NurseScript::Blink);
    }
    co_await Seconds(static_cast<float>(delayForBlink));
  }
}

Routine NurseScript::Blink() {
  eyes->SetEnabled(true);
  eyes->picture = eyesSprite[0];
  co_await Seconds(0.2f);
  eyes->picture = eyesSprite[1];
  co_await Seconds(0.2f);
  eyes->SetEnabled(false);
}

}  // namespace foot
