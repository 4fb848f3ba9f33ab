/*
 * Runs the splash and the two start menus. StartMenu holds the common course: OnStart begins the
 * music and Entrance, and a click runs Play, which ends by awaiting Leave. Each menu supplies its
 * own Entrance and Leave; MainMenu goes out through the loading ads, MainmenuManager through a
 * plain loading panel.
 */
#include "eye/start/menus.h"

#include "eye/common/fade_eye.h"
#include "eye/common/keys.h"
#include "eye/common/pop.h"
#include "eye/common/sound_controller_eye.h"
#include "services/gameplay_ads.h"
#include "shell/loading_ads.h"

namespace eye {
namespace {

// Only the height changes: y = 0 is where a button rests, and the easing carries it a little past
// before it settles.
void Raise(Node& button) {
  MoveTo(button, {button.LocalPosition().x, 0},
         {.time = 0.3f, .ease = Ease::OutBack, .local = true});
}

void Resize(std::initializer_list<Ref<Node>> buttons, float scale) {
  // The tweens start together and nothing waits for them, so callers put their own pause before
  // resizing back.
  for (const Ref<Node>& button : buttons) ScaleTo(*button, Uniform(scale), {.time = 0.3f});
}

}  // namespace

void SplashManager_Eye::OnStart() {
  using namespace MyConstants_Eye;
  if (!MyUtils_Eye::GetBool(KEY_IS_APP_LAUNCHED_FIRST_TIME)) {
    MyUtils_Eye::SetBool(KEY_IS_APP_LAUNCHED_FIRST_TIME, true);
    MyUtils_Eye::SetBool(KEY_SOUND, true);
  }
  // This stands outside the first-launch branch, so effects are switched on again at every splash,
  // while KEY_SOUND keeps its stored value.
  MyUtils_Eye::SetBool(SFX_KEY_SOUND, true);
  LogDebug("-- Loading Main Scene --");
  CallAfter(4, [] { LoadScene(kLensMenuScene); });
}

void StartMenu::OnStart() {
  Sounds().STOP_GamePlayMusicSound();
  Sounds().PLAY_SplashBackgroundMusicSound();
  StartRoutine(&StartMenu::Entrance);
}

void StartMenu::PlayButtonClick() {
  exit->StopIEnum();
  StartRoutine(&StartMenu::Play);
}

Routine StartMenu::Play() {
  co_await Pop(playButton, 0.15f, 1.2f);
  Fade_Eye::instance->FadeIn();
  // Gives the fade a second before Leave brings up the loading panel.
  co_await Seconds(1);
  co_await Leave();
}

void MainMenu::OnStart() {
  // The base call starts the music and Entrance, so without it the buttons would never rise.
  StartMenu::OnStart();
  CallEvery(1, 2, &MainMenu::LenseAnimation);
  services::ShowTopBanner();
}

// The modulo brings a negative angle into 0 to 360 first: -45 becomes 315 and reads 3.15, while
// 155 reads 1.55.
void MainMenu::OnUpdate() {
  // Read as a lens's strength, to two places.
  lenseText->text = fmt::format("{:.2f}", glm::mod(rotatingLense->LocalRotation().z, 360.f) / 100);
}

void MainMenu::LenseAnimation() {
  RotateTo(*rotatingLense, {0, 0, RandomInt(-45, 155)},
           {.delay = 0.1f, .ease = Ease::Linear, .local = true});
}

Routine MainMenu::Entrance() {
  co_await Seconds(1);
  Raise(*playButton);
  co_await Seconds(0.5f);
  Raise(*moreGamesButton);
  Raise(*rateButton);
  co_await Seconds(0.4f);
  Resize({playButton, moreGamesButton, rateButton}, 1.3f);
  co_await Seconds(0.2f);
  Resize({playButton, moreGamesButton, rateButton}, 1);
}

Routine MainMenu::Leave() {
  constexpr shell::LoadingTimes kTimes{
      .untilRectangle = 0, .untilInterstitial = 1.5f, .untilEnd = 2};
  co_await shell::ShowLoadingAds(loading, kTimes);
  LoadScene(kCarouselScene);
}

void MainmenuManager::Restart() { LoadScene(kNurseMenuScene); }

Routine MainmenuManager::Entrance() {
  co_await Seconds(2);
  MoveTo(*nurseGO, {0, 0}, {.time = 0.3f, .local = true});
  // Outlasts the nurse's 0.3 s slide, so she is in place before the light comes on.
  co_await Seconds(0.5f);
  imgOfLight->picture = spriteOfLightOn;
  co_await Seconds(1);
  co_await Pop(playButton, 0.3f);
  co_await Seconds(0.4f);
  Resize({moreGamesButton, rateButton}, 1.3f);
  co_await Seconds(0.3f);
  Resize({moreGamesButton, rateButton}, 1);
  co_await Seconds(1);
  // The loop has no exit, so any new step of the entrance must go before it.
  while (true) {
    co_await Seconds(3);
    co_await Pop(playButton, 0.15f, 1.2f);
    co_await Seconds(0.15f);
    co_await Pop(playButton, 0.15f, 1.2f);
  }
}

Routine MainmenuManager::Leave() {
  loading->SetActive(true);
  co_await Seconds(2.5f);
  LoadScene(kNurseCarouselScene);
}

}  // namespace eye
