/*
 * Builds the main menu: scenery at the back, then the buttons, then the popups and loading panel
 * that must cover them. MainScreen sits on the canvas and is handed the nodes it moves, shows or
 * hides, while clicks are bound to its methods here. The small buttons start out of sight and the
 * play button's entrance starts switched off, because MainScreen brings them in one after another.
 */
#include "kit/kit.h"
#include "shell/decoration/item_spawner.h"
#include "shell/decoration/logo_animation.h"
#include "shell/decoration/spinners.h"
#include "shell/markers.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/logo.h"
#include "shell/scenes/popups.h"
#include "shell/scenes/screens.h"
#include "shell/screens/main_screen.h"
#include "shell/sound/sound_bank.h"
#include "shell/tween_player.h"

namespace shell {
namespace {

using kit::Hue;
using kit::OnClick;

// Tumbles from the top of the screen to behind the hospital.
std::function<void(Node&)> FallingItem(const char* picture) {
  // Gives a recipe that the spawner can run on one new node after another. It keeps only the
  // pointer, so `picture` must outlive it, as a string literal does.
  return [picture](Node& item) {
    constexpr float kFallSeconds = 7;
    item.Add<Image>(picture);
    item.Add<PowerUp>().rotationSpeed = RandomFloat(-70, 70);
    // Counted from the spawner's node at y 690, this ends at y -310 on the canvas, about level
    // with the hospital's grounds at -296.
    MoveTo(item, {item.LocalPosition().x, -1000},
           {.time = kFallSeconds, .ease = Ease::Linear, .local = true});
    // Same time as the fall, so an item goes as it lands and none pile up out of sight.
    item.Destroy(kFallSeconds);
  };
}

void Hospital(Node& canvas) {
  Node& grounds = canvas.Child("Grounds").At(0, -296);
  grounds.Sprite("Lawn", "shell/lawn");

  // Added before the building, so that the hospital is drawn over it where they overlap.
  Node& pinwheel = grounds.Sprite("Pinwheel", "shell/pinwheel_stick").At(250, 372).Scaled(0.68f);
  auto& spinner = pinwheel.Add<SpinnerController>();
  spinner.spinnerGO = pinwheel.Sprite("Wheel", "shell/pinwheel");
  spinner.speed = 900;

  Node& building = grounds.Sprite("Hospital", "shell/hospital").Scaled(0.96f);
  building.Sprite("Trace", "shell/trace").At(0, 228).Turned(-90).Add<QuadHeartbeatAnimation>();
  kit::Doctor(canvas).At(-240, -244).Scaled(0.53f);
  kit::Nurse(canvas).At(240, -244).Scaled(0.53f);
}

Node& PlayButton(Node& canvas) {
  // The holder carries place and size, which leaves the button's own position and scale free for
  // its animations.
  Node& holder = canvas.Child("PlayHolder").At(0, -412).Scaled(1.12f);
  Node& play = kit::WideButton(holder, "Play", kit::icon::kPlay, Hue::Green, "Play");
  play.Add<AudioSource>("shell/play_button_slide");
  // Off until MainScreen::ButtonsAnimations switches it on, after the small buttons have set out.
  play.Add<PlayButtonMovingIn>().SetEnabled(false);
  auto& pulse = play.Add<PlayButtonScaling>();
  pulse.src = play.Add<AudioSource>("shell/play_button_pulse");
  OnClick(play).Add(pulse, &PlayButtonScaling::StopSound);

  // A star turns on the button's corner, and each turn ends in a beat.
  Node& star = play.Sprite("Star", "kit/spark_gold").At(124, 50);
  // A full turn every 3 seconds, starting over without end; the callback makes the button pulse in
  // time with the star.
  star.Add<TweenPlayer>(TweenRecipe{.tweenType = TweenType::RotateAdd,
                                    .tweenValue = {0, 0, -360},
                                    .duration = 3,
                                    .easeType = Ease::InOutSine,
                                    .loopType = Loop::Restart,
                                    .callbackTrigger = CallbackTrigger::oncomplete})
      .eventCallbacks.Add(pulse, &PlayButtonScaling::PlayScalingPingPongStart);
  return play;
}

void SmallButtons(Node& canvas, MainScreen& screen) {
  // Relative to the row at -558, so the buttons wait at y -718 until MainScreen::ButtonsMoveIn
  // lifts them to 0.
  constexpr float kOutOfSight = -160;
  Node& row = canvas.Child("SmallButtons").At(0, -558);
  Node& rate = kit::RoundButton(row, "Rate", kit::icon::kStar, Hue::Gold);
  Node& more = kit::RoundButton(row, "More", kit::icon::kMoreGames);
  // A note while the music plays, crossed out once it is silenced.
  Node& music = kit::RoundButton(
      row, "Music", MusicIsOn() ? kit::icon::kMusicOn : kit::icon::kMusicOff, Hue::Purple);
  screen.rateButton = rate.At(-136, kOutOfSight);
  screen.moreButton = more.At(0, kOutOfSight);
  screen.musicButton = music.At(136, kOutOfSight);
  OnClick(rate).Add(screen, &MainScreen::RateClicked);
  OnClick(more).Add(screen, &MainScreen::MoreClicked);
  OnClick(music).Add(screen, &MainScreen::MusicClicked);
  // The pulse has an audio source of its own, outside the sound controller, so silencing the music
  // must stop it separately. This needs screen.playButton to be set already.
  OnClick(music).Add(screen.playButton->Require<PlayButtonScaling>(),
                     &PlayButtonScaling::StopSound);
}

}  // namespace

void MainMenuAhead(Node& parent) {
  // Keep this in step with what Hospital draws, or the pictures decoded early are not the ones
  // needed.
  parent.Child("MainMenuAhead").Add<PicturesAhead>().pictures = {"shell/lawn", "shell/hospital",
                                                                 "kit/doctor", "kit/nurse"};
}

void BuildMainMenu(Scene& scene) {
  AddHubSound(scene);
  Node& canvas = kit::Canvas(scene);
  auto& screen = canvas.Add<MainScreen>();
  // The opening advertisement comes a few seconds in, decoded by then.
  if (!MainScreen::isOpenAdWatched) canvas.Add<PicturesAhead>().pictures = {"services/app_open"};

  kit::Sky(canvas);
  // Before the logo and the hospital, so that items fall behind both.
  canvas.Child("FallingItems").At(0, 690).Add<ItemSpawner>().items = {
      FallingItem("shell/falling_heart"), FallingItem("shell/falling_plaster")};
  Logo(canvas).At(0, 262);
  Hospital(canvas);

  // Must come before SmallButtons, which reaches through it to the pulse.
  screen.playButton = PlayButton(canvas);
  OnClick(*screen.playButton).Add(screen, &MainScreen::PlayClicked);
  SmallButtons(canvas, screen);
  Node& quit =
      kit::RoundButton(canvas, "Quit", kit::icon::kPower, Hue::Red).At(kit::kTopRightButton);
  OnClick(quit).Add(screen, &MainScreen::QuitClicked);

  // This popup belongs to MainScreen, which just switches it on, so its panel keeps its full size.
  // The one from AddExitPopup below is separate, and its panel starts at scale 0.
  const auto question = LeaveQuestion(canvas, "QuitPopup");
  screen.QuitPopupGO = question.root;
  OnClick(question.yes).Add(screen, &MainScreen::QuitYesClicked);
  OnClick(question.no).Add(screen, &MainScreen::QuitNoClicked);
  screen.loading_screen = kit::LoadingPanel(canvas);
  screen.loading_screen->Add<FillLoading>();

  Exit& exit = AddExitPopup(canvas);
  exit.isMainMenu = true;
  exit.exitButtonGO = quit;
  AddHubFader(scene);
}

}  // namespace shell
