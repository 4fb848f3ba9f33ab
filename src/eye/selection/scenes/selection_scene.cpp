/*
 * Builds the level menu: a backdrop, a sign, a title and a grid of cards made from one table.
 * AddLevelCards puts the SelectionScreen_Eye component on the grid and fills its two lists in
 * level order, so that a tap need pass only a level number. BuildSelection then hands that
 * component its loading panel and adds the settings, a back button and the exit popup.
 */
#include "eye/selection/scenes/selection_scene.h"

#include "eye/common/keys.h"
#include "eye/common/scenes/overlays.h"
#include "eye/selection/selection_screen_eye.h"
#include "kit/kit.h"
#include "shell/scene_names.h"
#include "shell/scenes/popups.h"

namespace eye {
namespace {

using kit::Hue;

struct LevelEntry {
  const char* caption;
  const char* scene;
  Hue hue;
};

// Row i is level i + 1, so Lenses, at index 6, is level 7. Rows may share a scene, which then goes
// by the level number. Keep one row for each level: with too few the array still compiles, but the
// rest have a null caption and scene.
constexpr std::array<LevelEntry, kLevelCount> kLevels{{
    {"Check-up", kCheckUpScene, Hue::Pink},
    {"Aim", kAlignmentScene, Hue::Blue},
    {"Clean", kFirstEyeScene, Hue::Teal},
    {"Numbers", kChartsScene, Hue::Orange},
    {"Letters", kChartsScene, Hue::Green},
    {"Wires", kChartsScene, Hue::Purple},
    {"Lenses", kGlassesScene, Hue::Blue},
    {"Glasses", kGlassesScene, Hue::Pink},
}};

// The clinic's sign: a pair of eyes that look over the cards.
void AddSpectacles(Node& screen) {
  // The pupils rest for 1.2 s, glance down to one side and then the other, and end at 4.7 s where
  // they began.
  Node& sign = screen.Sprite("Sign", "eye/selection/sign_whites").At(0, 306);
  sign.Sprite("Pupils", "eye/selection/sign_pupils")
      .Add<KeyframeAnimation>(Keyframes{.position = {{0, {0, 0}},
                                                     {1.2f, {0, 0}},
                                                     {1.5f, {-20, -14}},
                                                     {2.6f, {-20, -14}},
                                                     {3.4f, {20, -14}},
                                                     {4.4f, {20, -14}},
                                                     {4.7f, {0, 0}}}});
  sign.Sprite("Frame", "eye/selection/sign_frame");
  kit::Sway(sign, 2.5f);
}

SelectionScreen_Eye& AddLevelCards(Node& screen) {
  Node& grid = screen.Child("Levels").At(0, 60);
  auto& selection = grid.Add<SelectionScreen_Eye>();
  for (int i = 0; i < kLevelCount; ++i) {
    const auto& [caption, scene, hue] = kLevels[i];
    const int level = i + 1;
    Node& card = kit::LevelCard(grid, level, fmt::format("eye/selection/emblem_{}", level),
                                {.hue = hue, .size = {214, 244}, .caption = caption});
    // Offsets count from the middle of the row: index 4 is in column 1 and lands at x = 0, while
    // indices 6 and 7 land at -115 and 115.
    const float middleColumn = i < 6 ? 1 : 0.5f;  // the last row holds two
    card.At((i % 3 - middleColumn) * 230, i / 3 * -262);
    kit::OnClick(card).Add(selection, &SelectionScreen_Eye::SelectCharacter, level);
    // The two lists must grow together, since both are indexed by level - 1.
    selection.levels.push_back(card);
    selection.level_Name.push_back(scene);
  }
  return selection;
}

}  // namespace

void BuildSelection(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  Node& screen = kit::ScreenHolder(canvas);
  screen.Sprite("Backdrop", "eye/selection/backdrop");
  AddSpectacles(screen);
  kit::Title(screen, "Eye Clinic", 76, Hue::Purple).At(0, 468);
  SelectionScreen_Eye& selection = AddLevelCards(screen);

  auto& settings = AddSettingsDropDown(canvas, shell::kHubScene);
  kit::OnClick(kit::RoundButton(screen, "Hub", kit::icon::kBack).At(kit::kTopLeftButton))
      .Add(settings, &SettingButtonsScript_Eye::HomeButtonClick, std::string(shell::kHubScene));
  // Launch passes this panel to the loading ads, so it has to be set before a card can be tapped.
  selection.loading = kit::LoadingPanel(canvas);
  shell::AddExitPopup(canvas);
}

}  // namespace eye
