/*
 * Lays out the level selection screen, with its sound, cards, settings strip and exit popup. Each
 * card's tap carries its own scene name to one SelectionManager on the grid, which also holds the
 * loading panel. The corner back button and the strip's home button call the same UIController
 * method, so both leave the same way.
 */
#include "general_hospital/scenes/selection_scene.h"

#include "general_hospital/scenes/loading_panel.h"

#include "general_hospital/keys.h"
#include "general_hospital/music.h"
#include "general_hospital/scenes/sound_bank.h"
#include "general_hospital/scenes/strip.h"
#include "general_hospital/selection_manager.h"
#include "kit/kit.h"
#include "shell/scenes/popups.h"

namespace general_hospital {
namespace {

using kit::Hue;

struct LevelEntry {
  const char* caption;
  Hue hue;
};

constexpr std::array<LevelEntry, kLevelCount> kCards{{
    {"Head", Hue::Pink},
    {"Eye", Hue::Blue},
    {"Lips", Hue::Red},
    {"Shoulder", Hue::Gold},
    {"Arm", Hue::Green},
    {"Finger", Hue::Purple},
    {"Knee", Hue::Teal},
    {"Ear", Hue::Orange},
}};

void AddCards(Node& screen, Node& canvas) {
  Node& grid = screen.Child("Levels").At(0, 160);
  auto& selection = grid.Add<SelectionManager>();
  for (int i = 0; i < kLevelCount; ++i) {
    const int level = i + 1;
    // Cards after the first start locked; CheckLevelLock opens those whose keys are stored.
    Node& card = kit::LevelCard(
        grid, level, fmt::format("general_hospital/selection/emblem_{}", level),
        {.hue = kCards[i].hue, .size = {190, 200}, .caption = kCards[i].caption, .locked = i > 0});
    // Centres each row on x 0: full rows land at -200, 0 and 200, while i = 6 and 7 land at -100
    // and 100, with y at -510.
    const float middleColumn = i < 6 ? 1 : 0.5f;  // the last row holds two
    // The rows spread down the panel's height.
    card.At((i % 3 - middleColumn) * 200, i / 3 * -255);
    kit::OnClick(card).Add(selection, &SelectionManager::PlayClick, std::string(kLevelScenes[i]));
    // Must stay in level order, since CheckLevelLock takes surgery[k] to be the card of level k +
    // 1.
    selection.surgery.push_back(card);
  }
  selection.loading = AddLoadingPanel(canvas);
}

}  // namespace

void BuildSelection(Scene& scene) {
  AddSoundBank(scene);
  AddMusic(scene);
  Node& canvas = kit::Canvas(scene);
  canvas.Sprite("Backdrop", "general_hospital/selection/backdrop");
  kit::Title(canvas, "Hospital", 70, Hue::Red).At(0, 325);
  AddCards(canvas, canvas);
  UIController& strip = AddSettingsStrip(canvas, false);
  kit::OnClick(kit::RoundButton(canvas, "Hub", kit::icon::kBack).At(kit::kTopLeftButton))
      .Add(strip, &UIController::HomeOnSelection);
  shell::AddExitPopup(canvas);
}

}  // namespace general_hospital
