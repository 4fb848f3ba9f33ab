// The leg levels' own front door: a title screen and a selection that either loads the level the
// last one picked, behind a loading screen, or offers the eight levels.
#include "foot/shell/scene_change.h"
#include "foot/shell/scenes/frame.h"
#include "foot/shell/scenes/selection_scene.h"
#include "foot/tool_dirt/fade.h"
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/scenes/levels.h"
#include "foot/tool_dirt/scenes/sound.h"
#include "foot/tool_dirt/shell_pieces.h"
#include "kit/kit.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"

namespace foot::tool_dirt {
namespace {

using kit::Hue;

constexpr const char* kRoom = "foot/tool_dirt/room";

// A card's lock shows while the card is shut, whoever opens it.
class LockWhileShut final : public Component {
 private:
  void OnLateUpdate() override {
    node().ChildAt(1).SetActive(!node().Require<Button>().interactable);
  }
};

// The way back to the title.
class BackToTitle final : public Component {
 public:
  void Go() { ChangeScene(kChainMain); }
};

// The eight cards in two rows, drawn and named as the clinic's own selection shows these levels;
// the manager opens them up to the highest level reached.
void AddLevelCards(Node& screen, SelectionScreenManager& selection) {
  constexpr float kColumns = 4;
  for (int i = 0; i < std::ssize(kLevelScenes); ++i) {
    const int level = i + kFirstLevel;
    const float column = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
    const LevelLook& look = LookOfLevel(level);
    // Numbered as the clinic's own selection numbers them.
    Node& card = kit::LevelCard(screen, level, fmt::format("foot/selection/emblem_{}", level),
                                {.hue = look.hue, .size = {200, 260}, .caption = look.caption});
    card.At((column - (kColumns - 1) / 2) * 172, 110 - row * 300).Scaled(0.8f);
    auto& button = card.Require<Button>();
    button.interactable = false;
    card.Add<LockWhileShut>();
    kit::OnClick(card).Add(selection, &SelectionScreenManager::LoadScene,
                           std::string(kLevelScenes[i]));
    selection.levelButtonArray.emplace_back(button);
    // Over the card's picture, clear of its name below.
    selection.particlePosition.push_back({0, 34, 0});
  }
  selection.selectionParticles = kit::Twinkles(screen, {170, 140}, "SelectionParticles").node();
}

// The clinic's wallpaper of little feet, as its own selection has, drawn for the larger canvas.
void AddWallpaper(Node& canvas) {
  canvas.Sprite("Backdrop", "foot/selection/backdrop").Scaled(720.f / 1080);
}

void AddBackdrop(Scene& scene, Node& canvas) {
  AddSoundController(scene);
  canvas.Sprite("Room", kRoom);
  shell::AddExitPopup(canvas);
}

}  // namespace

void BuildChainSelection(Scene& scene) {
  Node& canvas = kit::Canvas(scene);
  AddBackdrop(scene, canvas);
  AddWallpaper(canvas);
  Node& screen = kit::ScreenHolder(canvas);
  AddHoppingTitle(screen, "Happy Feet").At(0, 430);
  AddBlinkingNurse(screen);
  Node& back = kit::RoundButton(screen, "Back", kit::icon::kBack).At(kit::kTopRightButton);
  kit::OnClick(back).Add(screen.Add<BackToTitle>(), &BackToTitle::Go);
  auto& selection = screen.Add<SelectionScreenManager>();
  AddLevelCards(screen, selection);
  shell::AddFadeImage(scene).Add<Fade>();
  // Over the fade, which darkens as the loading screen comes.
  selection.GO_Loading = kit::LoadingPanel(kit::Canvas(scene));
}

void BuildChainMain(Scene& scene) {
  Node& canvas = kit::Canvas(scene);
  AddBackdrop(scene, canvas);
  AddWallpaper(canvas);
  Node& screen = kit::ScreenHolder(canvas);
  // Below the fanned settings, which open over the top of the screen.
  AddHoppingTitle(screen, "Happy Feet").At(0, 250);
  // A big card of a foot at the spa, and the clinic's nurse who welcomes the patients.
  Node& emblem = kit::Card(screen, "Emblem", {420, 420}, Hue::Green).At(0, -50);
  emblem.Sprite("Foot", "foot/selection/emblem_10").Scaled(1.65f);
  AddBlinkingNurse(screen);

  auto& settings = screen.Add<SettingButtonsScript2>();
  Node& corner = screen.Child("Settings").At(kit::kTopLeftButton);
  settings.fanPanel = corner.Sprite("FanPanel", "foot/tool_dirt/fan_panel").Scaled(0);
  const auto button = [&](std::string name, const Picture& icon, Hue hue) -> Node& {
    return kit::RoundButton(corner, std::move(name), icon, hue).Scaled(0.86f);
  };
  settings.homeBtn = button("Home", kit::icon::kHome, Hue::Blue).At(-6, 0);
  settings.musicBtn = button("Music", kit::icon::kMusicOn, Hue::Green);
  settings.rateBtn = button("Rate", kit::icon::kStar, Hue::Gold);
  Node& gear = button("Gear", kit::icon::kGear, Hue::Gold).Scaled(1);
  settings.settingBtn = gear;
  settings.imgMusicBtn = kit::IconOf(*settings.musicBtn);
  settings.musicOnSprite = kit::icon::kMusicOn;
  settings.musicOffSprite = kit::icon::kMusicOff;
  kit::OnClick(gear).Add(settings, &SettingButtonsScript2::settingBtnClick);
  kit::OnClick(*settings.homeBtn)
      .Add(settings, &SettingButtonsScript2::HomeButtonClick, std::string(kFootSelection));
  kit::OnClick(*settings.musicBtn).Add(settings, &SettingButtonsScript2::MusicBtnClick);
  kit::OnClick(*settings.rateBtn).Add(settings, &SettingButtonsScript2::RateButtonClick);

  Node& play = kit::WideButton(screen, "Play", kit::icon::kPlay, Hue::Green).At(0, -330);
  kit::OnClick(play).Add(settings, &SettingButtonsScript2::HomeButtonClick,
                         std::string(kChainSelection));
  shell::AddFadeImage(scene).Add<Fade>();
}

}  // namespace foot::tool_dirt
