/*
 * Builds the splash and the main menu on the same canvas and backdrop, with their content in a
 * screen holder. The splash shows a title and a picture and leaves the rest to its SplashManager.
 * In the menu, the play button and the round link buttons all call one MainMenuScript, whose
 * fields are filled in as the nodes are made.
 */
#include "foot/shell/scenes/start_scenes.h"

#include "foot/shell/main_menu_script.h"
#include "foot/shell/scenes/frame.h"
#include "foot/shell/splash_manager.h"
#include "kit/kit.h"
#include "shell/scenes/popups.h"

namespace foot {

void BuildSplash(Scene& scene) {
  Node& canvas = FootCanvas(scene);
  canvas.Sprite("Backdrop", "foot/selection/backdrop");
  Node& screen = kit::ScreenHolder(canvas);
  kit::Title(screen, "Foot Clinic", 84, kit::Hue::Green).At(0, 120);
  screen.Sprite("Mascot", "foot/char/1").At(0, -160).Scaled(0.65f);
  canvas.Add<SplashManager>();
}

void BuildMainMenu(Scene& scene) {
  Node& canvas = FootCanvas(scene);
  canvas.Sprite("Backdrop", "foot/selection/backdrop");
  Node& screen = kit::ScreenHolder(canvas);
  kit::Title(screen, "Foot Clinic", 84, kit::Hue::Green).At(0, 380);
  screen.Sprite("Character", "foot/char/1").At(0, 90).Scaled(0.65f).Add<MainMenuCharacterAnim>();

  AddBlinkingNurse(screen);

  auto& menu = screen.Add<MainMenuScript>();
  menu.developerPage = "https://example.com/patchwell";
  menu.storePage = "https://example.com/patchwell/foot-clinic";
  menu.privacyPage = "https://example.com/patchwell/privacy";
  // Starts at scale zero, so it stays unseen until it is scaled up; the script can reach it
  // through playBtn.
  Node& play = kit::WideButton(screen, "Play", kit::icon::kPlay, kit::Hue::Green, "Play")
                   .At(0, -220)
                   .Scaled(0);
  menu.playBtn = play;
  kit::OnClick(play).Add(menu, &MainMenuScript::PlayClicked);
  const struct {
    const char* name;
    const char* icon;
    void (MainMenuScript::*click)();
    float x;
  } links[] = {{"More", kit::icon::kMoreGames, &MainMenuScript::MoreClicked, 130},
               {"Rate", kit::icon::kStar, &MainMenuScript::RateUsClicked, 250},
               {"Privacy", kit::icon::kTick, &MainMenuScript::PrivacyClicked, 10}};
  // The places 10, 130 and 250 set the buttons 120 apart in one row.
  for (const auto& link : links) {
    kit::OnClick(kit::RoundButton(screen, link.name, link.icon, kit::Hue::Blue).At(link.x, -470))
        .Add(menu, link.click);
  }
  // Added to the canvas after the screen, so that it is drawn over the buttons.
  menu.loadingScene = kit::LoadingPanel(canvas);
  shell::AddExitPopup(canvas);
}

}  // namespace foot
