/*
 * Builds two opening scenes on a shared front of backdrop and title. The starting scene adds only
 * a patient and a StartingSceneManager. The title scene also gets sound and music, and sends its
 * play button and three round buttons to one SplashScript, which holds the play button and the
 * loading panel too.
 */
#include "general_hospital/scenes/title_scenes.h"

#include "general_hospital/music.h"
#include "general_hospital/scenes/loading_panel.h"
#include "general_hospital/scenes/sound_bank.h"
#include "general_hospital/title.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

Node& AddFront(Scene& scene) {
  Node& canvas = kit::Canvas(scene);
  canvas.Sprite("Backdrop", "general_hospital/selection/backdrop");
  kit::Title(canvas, "Hospital", 70, kit::Hue::Red).At(0, 325);
  return canvas;
}

}  // namespace

void BuildStarting(Scene& scene) {
  Node& canvas = AddFront(scene);
  canvas.Sprite("Patient", kit::Portrait(1, kit::Mood::Happy)).At(0, 60);
  canvas.Add<StartingSceneManager>();
}

void BuildTitle(Scene& scene) {
  AddSoundBank(scene);
  AddMusic(scene);
  Node& canvas = AddFront(scene);
  canvas.Sprite("Patient", kit::Portrait(1, kit::Mood::Happy)).At(0, 90);
  auto& title = canvas.Add<SplashScript>();
  Node& play =
      kit::WideButton(canvas, "Play", kit::icon::kPlay, kit::Hue::Green, "Play").At(0, -200);
  // Starts disabled, so the swell from 1 to 1.1 waits until something enables it.
  play.Add<ScaleTweener>(Uniform(1), Uniform(1.1f), TweenerOptions{.time = 0.1f, .enabled = false});
  title.playBtn = play;
  kit::OnClick(play).Add(title, &SplashScript::PlayClicked);
  // Matched to kIcons by index, so both arrays must keep one order: index 1 pairs Rate with the
  // star.
  const std::array<std::pair<const char*, void (SplashScript::*)()>, 3> kLinks{
      {{"More", &SplashScript::MoreClicked},
       {"Rate", &SplashScript::RateUsClicked},
       {"Privacy", &SplashScript::PrivacyClicked}}};
  const std::array<const char*, 3> kIcons{kit::icon::kMoreGames, kit::icon::kStar,
                                          "general_hospital/privacy"};
  for (int i = 0; i < 3; ++i) {
    Node& button = kit::RoundButton(canvas, kLinks[i].first, kIcons[i]).At(-160 + i * 160, -380);
    kit::OnClick(button).Add(title, kLinks[i].second);
  }
  title.loading = AddLoadingPanel(canvas);
}

}  // namespace general_hospital
