/*
 * Runs the main menu: starts the advertisements, brings the buttons in and answers their clicks.
 * Timed work is done in routines, which wait between steps while the screen goes on. Leaving for
 * another scene goes through two fades with a loading panel between them, so that each change
 * happens behind the curtain.
 */
#include "shell/screens/main_screen.h"

#include "kit/kit.h"
#include "services/ads/open_ads_manager.h"
#include "services/gameplay_ads.h"
#include "services/links.h"
#include "services/providers/providers.h"
#include "services/tallyvane.h"
#include "shell/fade.h"
#include "shell/popups/exit.h"
#include "shell/popups/quit_btn.h"
#include "shell/scene_names.h"
#include "shell/sound/sound_controller.h"

namespace shell {

void MainScreen::OnCreate() {
  services::Tallyvane* facade = services::Tallyvane::Instance();
  // Without the services there is nothing to set up, so the menu runs on with no advertisements
  // and no connection notice.
  if (!facade) return;
  facade->initTallyvane(services::AdmobPosition::Top, services::MaxPosition::TopCenter, false);
  if (!isOpenAdWatched) StartRoutine(&MainScreen::CallOpenAd);
  if (!services::Outside().device.IsInternetReachable()) facade->NoInternetDialog->SetActive(true);
}

Routine MainScreen::CallOpenAd() {
  // Loading starts after 2 seconds and gets 3 more to finish, so the advertisement is asked for 5
  // seconds in. The flag set at the end keeps later visits to the menu from repeating it.
  co_await Seconds(2);
  const Ref<services::OpenAdsManager> ads = services::OpenAdsManager::Chosen();
  const char* network = services::Facade().isOpenAdsAdmob ? "Admob" : "Max";
  LogDebug("Brell {} Load Open Ads!!", network);
  ads->LoadOpenAds();
  co_await Seconds(3);
  LogDebug("Brell {} Show Open Ads!!", network);
  ads->showOpenAds();
  isOpenAdWatched = true;
}

void MainScreen::OnStart() {
  // A scene may have been left while paused, and QuitClicked stops the clock too, so start with it
  // running.
  SetTimeScale(1);
  SoundController::_sc->ResumeHub();
  SoundController::_sc->PlayBgMusic();
  StartRoutine(&MainScreen::ButtonsAnimations);
  CallAfter(1.5f, &MainScreen::CallAd);
}

void MainScreen::CallAd() {
  services::HideTopBanner();
  services::ShowTopBanner();
}

Routine MainScreen::ButtonsAnimations() {
  const std::array buttons{rateButton, moreButton, musicButton};
  co_await Seconds(0.5f);
  // The buttons set out at 0.5, 0.7 and 0.9 seconds, and the play button follows at 1.1.
  for (const Ref<Node>& button : buttons) {
    StartRoutine(&MainScreen::ButtonsMoveIn, button);
    co_await Seconds(0.2f);
  }
  playButton->Require<PlayButtonMovingIn>().SetEnabled(true);
}

Routine MainScreen::ButtonsMoveIn(Ref<Node> button) {
  // Keeps the x that the scene gave the button; it rises past its line to 18, then settles at 0.
  const float x = button->LocalPosition().x;
  return BounceIn(button, {x, 18}, {x, 0});
}

void MainScreen::PlayClicked() {
  SoundController::_sc->PlayButtonTap();
  // A second tap during the fade would start leaving all over again.
  playButton->Require<Button>().interactable = false;
  OpenLevel(kHubScene);
}

Routine MainScreen::OpenLevel_En(std::string name) {
  LogDebug("leaving the main screen for \"{}\"", name);
  // Closed first, before any waiting, so that the exit popup cannot open during the change.
  Exit::CloseGate();
  Fade::_Fade->FadeInFadeOut();
  // Waits until the curtain is dark, so that the panel's arrival is not seen.
  co_await Seconds(Fade::kDarkAfter);
  loading_screen->SetActive(true);
  services::ShowMediumRectangle();
  QuitBtn::SetLoading(true);
  co_await Seconds(3);
  Fade::_Fade->FadeInFadeOut();
  co_await Seconds(Fade::kDarkAfter);
  // Undoes the flag and the rectangle while the screen is dark, just before this scene goes.
  QuitBtn::SetLoading(false);
  services::HideMediumRectangle();
  LoadScene(name);
}

void MainScreen::RateClicked() { SoundController::_sc->PlayButtonTapSound(); }

void MainScreen::MoreClicked() {
  SoundController::_sc->PlayButtonTapSound();
  StartRoutine(&MainScreen::MoreClickedDelay);
}

Routine MainScreen::MoreClickedDelay() {
  co_await Seconds(0.3f);
  SoundController::_sc->PlayButtonTapSound();
  services::OpenLink(services::Link::MoreGames);
}

void MainScreen::MusicClicked() {
  SoundController::_sc->StopBgMusic();
  kit::IconOf(*musicButton).picture = Picture(kit::icon::kMusicOff);
}

void MainScreen::QuitClicked() {
  QuitPopupGO->SetActive(true);
  // Stops the game clock while the question is up, so both answers must set it back to 1.
  SetTimeScale(0);
}

void MainScreen::QuitYesClicked() {
  SetTimeScale(1);
  Quit();
}

void MainScreen::QuitNoClicked() {
  SetTimeScale(1);
  QuitPopupGO->SetActive(false);
}

}  // namespace shell
