/*
 * Assembles the clinic's splash, its two menus and its patient carousel, and enters each builder
 * in the catalogue under its scene name. A builder starts from StartScreen, adds the component
 * that runs the screen, then creates nodes and hands them to that component's public fields.
 * Clicks are wired to the component's methods, so the builders hold layout and links but no
 * behaviour of their own.
 */
#include "eye/start/scenes/start_scenes.h"

#include "eye/common/keys.h"
#include "eye/common/scenes/overlays.h"
#include "eye/common/scenes/test_room.h"
#include "eye/start/carousel.h"
#include "eye/start/decorations.h"
#include "eye/start/menus.h"
#include "shell/scenes/popups.h"

namespace eye {
namespace {

using kit::Hue;
using kit::OnClick;

// The room, with a 720 x 1280 screen laid over it.
Node& StartScreen(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  canvas.Sprite("Room", "eye/room");
  return kit::ScreenHolder(canvas);
}

// Above the fader, which stays dark once these screens are left.
Node& LoadingPanel(Scene& scene) { return kit::LoadingPanel(scene.Canvas(kScreenSize, "Top")); }

void AddSign(Node& screen) {
  HoppingTitle(screen, 104).At(0, 430);
  Node& bulbs = screen.Sprite("Bulbs", "eye/start/bulbs").At(0, 340);
  auto& lights = bulbs.Add<LightsScript>();
  lights.sideLight = bulbs.Sprite("Side", "eye/start/side_light").image();
  lights.midLight = bulbs.Sprite("Middle", "eye/start/middle_light").image();
}

// Gives the rim, which turns round the eye.
Node& AddLens(Node& screen) {
  // The lens is a child of the eye, so turning the returned node leaves the eye itself still.
  return screen.Sprite("Eye", "eye/start/eye").At(0, 60).Sprite("Lens", "eye/start/lens");
}

// The buttons wait `below` their row.
void AddMenuButtons(Scene& scene, Node& screen, StartMenu& menu, float below) {
  // The row stays at -420 and each button is lowered inside it: with `below` at 320 they stand at
  // -740, past the lower edge at -640 of a 1280-high screen, and with 0 they are in their row.
  Node& row = screen.Child("Buttons").At(0, -420);
  menu.playButton =
      kit::WideButton(row, "Play", kit::icon::kPlay, Hue::Green, "Play").At(0, -below);
  menu.rateButton = kit::RoundButton(row, "Rate", kit::icon::kStar, Hue::Gold).At(-250, -below);
  menu.moreGamesButton = kit::RoundButton(row, "More", kit::icon::kMoreGames).At(250, -below);
  OnClick(*menu.playButton).Add(menu, &StartMenu::PlayButtonClick);
  // RateUsBtn is virtual, so this one link runs the override of whichever menu was passed in.
  OnClick(*menu.rateButton).Add(menu, &StartMenu::RateUsBtn);
  OnClick(*menu.moreGamesButton).Add(menu, &StartMenu::MoreGames);
  OnClick(kit::RoundButton(screen, "Privacy", "eye/start/shield", Hue::Grey).At(290, -570))
      .Add(menu, &StartMenu::PrivacyClicked);
  menu.exit = shell::AddExitPopup(screen);
  menu.loading = LoadingPanel(scene);
}

void BuildSplash(Scene& scene) {
  Node& screen = StartScreen(scene);
  screen.Add<SplashManager_Eye>();
  AddSign(screen);
  screen.Add<LoadingScreen>().lens = AddLens(screen);
}

void BuildLensMenu(Scene& scene) {
  Node& screen = StartScreen(scene);
  auto& menu = screen.Add<MainMenu>();
  AddSign(screen);
  menu.rotatingLense = AddLens(screen);
  Node& reading = kit::Card(screen, "Reading", {400, 124}, Hue::Purple).At(0, -240);
  menu.lenseText = kit::TextOf(kit::Figures(reading, "", 56, kit::kInk).At(0, 6));
  AddMenuButtons(scene, screen, menu, 320);
}

void BuildNurseMenu(Scene& scene) {
  Node& screen = StartScreen(scene);
  auto& menu = screen.Add<MainmenuManager>();
  menu.imgOfLight = screen.Sprite("Lamp", "eye/start/lamp_off").At(0, 400).image();
  menu.spriteOfLightOn = "eye/start/lamp_on";
  // 700 is beyond the right edge, which is 360 from the middle of a 720-wide screen. The nurse
  // hangs from this node, so moving it brings her in with her own offset and scale untouched.
  menu.nurseGO = screen.Child("NurseEntrance").At(700, 0);
  kit::Nurse(menu.nurseGO->Child("Stand").At(0, -50).Scaled(0.8f));
  OnClick(kit::RoundButton(screen, "Restart", kit::icon::kRetry).At(kit::kTopLeftButton))
      .Add(menu, &MainmenuManager::Restart);
  AddMenuButtons(scene, screen, menu, 0);
}

void BuildCarousel(Scene& scene) {
  Node& screen = StartScreen(scene);
  auto& carousel = screen.Add<SelectionManager_Eye>();
  kit::Title(screen, "Who is next?", 76, Hue::Purple).At(0, 468);
  Node& stage = screen.Child("Stage").At(0, 150).Scaled(0.85f);
  Node& backRow = kit::Panel(screen, {700, 220}, "BackRow").At(0, -534);
  OnClick(kit::RoundButton(screen, "Left", kit::icon::kLeft, Hue::Gold).At(-288, -60))
      .Add(carousel, &SelectionManager_Eye::LeftButton);
  OnClick(kit::RoundButton(screen, "Right", kit::icon::kRight, Hue::Gold).At(288, -60))
      .Add(carousel, &SelectionManager_Eye::RightButton);
  // Made before the loop because every card's CharacterSelect_Eye is given the same popup and
  // panel.
  shell::Exit& exit = shell::AddExitPopup(screen);
  Node& loading = LoadingPanel(scene);

  for (int character = 1; character <= kPatientCount; ++character) {
    Node& card = SeatedPatient(stage, KitPatientFor(character)).At(CharacterSelect_Eye::kWings);
    card.name = fmt::format("Patient{}", character);
    // Only patient 1 starts on the stage, and its portrait below is the only one switched off, so
    // no patient is seen in both places.
    card.WithHitArea({480, 860}, {0, -200}).SetActive(character == 1);
    kit::HintHand(card).At(60, -330);
    auto& select = card.Add<CharacterSelect_Eye>();
    select.characterPrefKey = character;
    select.exit = exit;
    select.loading = loading;
    card.Pointer().onDown.Add(select, &CharacterSelect_Eye::ObjectPointerDown);
    // Both lists are filled in the same pass, so index 0 is patient 1 in each, while
    // characterPrefKey counts from 1.
    carousel.frontCharacters.push_back(card);

    Node& portrait = backRow.Sprite("Waiting", kit::Portrait(KitPatientFor(character)));
    // Portraits stand 160 apart: patient 1 at -240, patient 2 at -80.
    portrait.At((character - 2.5f) * 160, 10).Scaled(0.52f).SetActive(character != 1);
    carousel.backCharacters.push_back(portrait);
  }
}

}  // namespace

Node& HoppingTitle(Node& parent, float size) {
  // The middle of each letter, in letter heights from the middle of the title.
  constexpr std::pair<char, float> kLetters[] = {{'E', -2.4f},  {'y', -1.8f}, {'e', -1.2f},
                                                 {'C', -0.25f}, {'l', 0.27f}, {'i', 0.65f},
                                                 {'n', 1.15f},  {'i', 1.65f}, {'c', 2.12f}};
  Node& title = parent.Child("Title");
  title.Add<AudioSource>("eye/letters_hop");
  auto& hop = title.Add<LettersAnimation_Eye>();
  for (const auto& [letter, x] : kLetters) {
    // The 0.14 centres the title: its outer letters, at -2.4 and 2.12, become -2.26 and 2.26
    // letter heights, or about -235 and 235 at size 104.
    hop.letters.push_back(kit::Title(title, {letter}, size, Hue::Purple).At((x + 0.14f) * size, 0));
  }
  return title;
}

void AddStartScenes(SceneCatalogue& catalogue) {
  catalogue.Add(kStartSplashScene, BuildSplash);
  catalogue.Add(kLensMenuScene, BuildLensMenu);
  catalogue.Add(kNurseMenuScene, BuildNurseMenu);
  catalogue.Add(kCarouselScene, BuildCarousel);
  // One builder serves both names, so a change to BuildCarousel shows in both scenes.
  catalogue.Add(kNurseCarouselScene, BuildCarousel);
}

}  // namespace eye
