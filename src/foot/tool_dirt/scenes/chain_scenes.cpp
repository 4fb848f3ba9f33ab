// The leg levels' own front door: a title screen and a selection that either loads the level the
// last one picked, behind a loading screen, or offers the eight levels.
#include "foot/shell/panel_navigation.h"
#include "foot/shell/scene_change.h"
#include "foot/shell/scenes/frame.h"
#include "foot/shell/scenes/portrait.h"
#include "foot/shell/scenes/selection_scene.h"
#include "foot/tool_dirt/fade.h"
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/scenes/levels.h"
#include "foot/tool_dirt/scenes/patient.h"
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

// A settings button that fans out of the gear is seen only clear of it: it fades in as it comes
// out and away as it goes back in, so that none is seen piled behind the gear.
class SeenClearOfTheGear final : public Component {
 public:
  Ref<Node> gear;
  Ref<Node> panel;  // they go with it

 private:
  void OnLateUpdate() override {
    const float apart = glm::length(glm::vec2(node().LocalPosition() - gear->LocalPosition()));
    const float open = panel ? std::clamp(panel->LocalScale().x, 0.f, 1.f) : 1;
    if (auto* look = node().Get<CanvasGroup>()) {
      look->alpha = std::min(open, std::clamp((apart - kHidden) / kFading, 0.f, 1.f));
    }
  }
  static constexpr float kHidden = 24;
  static constexpr float kFading = 56;
};

// The way back to the title.
class BackToTitle final : public Component {
 public:
  void Go() { ChangeScene(kChainMain); }
};

constexpr float kPageWidth = 720;

// Beside the nurse waits the patient of the card in view, as on the clinic's own selection.
class PatientOfPage final : public Component {
 public:
  Ref<PageStrip> strip;
  std::vector<Ref<Node>> patients;  // one a level

 private:
  void OnLateUpdate() override {
    for (int i = 0; i < std::ssize(patients); ++i) {
      patients[i]->SetActive(i == strip->PageInView());
    }
  }
};

// The pages open on the highest card open, with its twinkles: the levels open in order, and the
// clinic's own marks of the levels reached say nothing here.
class OpensOnHighestOpen final : public Component {
 public:
  Ref<SelectionScreenManager> selection;
  Ref<PanelNavigation> navigation;
  Ref<PageStrip> strip;

 private:
  // After the manager has read the highest open level on its first frame.
  void OnLateUpdate() override {
    const int page = std::clamp(selection->level, 0, navigation->pageCount - 1);
    navigation->selectedIndex = page;
    navigation->ArrowsUpdate();
    Vec3 place = strip->node().LocalPosition();
    place.x = -strip->pageWidth * static_cast<float>(page);
    strip->node().SetLocalPosition(place);
    SetEnabled(false);
  }
};

// The eight cards, one big card a page with arrows between them, drawn, named and laid out as the
// clinic's own selection shows these levels; the manager opens them up to the highest level
// reached.
void AddLevelPages(Node& screen, SelectionScreenManager& selection) {
  auto& navigation = screen.Add<PanelNavigation>();
  navigation.pageCount = static_cast<int>(kLevelScenes.size());
  // Where it settles is the chain's own.
  navigation.rehneDo = true;
  Node& window = screen.Child("Pages").At(0, -40);
  auto& strip = window.Add<PageStrip>();
  strip.navigation = navigation;
  strip.pageWidth = kPageWidth;
  auto& opens = screen.Add<OpensOnHighestOpen>();
  opens.selection = selection;
  opens.navigation = navigation;
  opens.strip = strip;
  auto& waiting = screen.Add<PatientOfPage>();
  waiting.strip = strip;
  for (int i = 0; i < std::ssize(kLevelScenes); ++i) {
    const int level = i + kFirstLevel;
    const LevelLook& look = LookOfLevel(level);
    // Numbered as the clinic's own selection numbers them.
    Node& card = kit::LevelCard(window, level, fmt::format("foot/selection/emblem_{}", level),
                                {.hue = look.hue, .size = {440, 520}, .caption = look.caption});
    card.At(kPageWidth * static_cast<float>(i), 0);
    auto& button = card.Require<Button>();
    button.interactable = false;
    card.Add<LockWhileShut>();
    kit::OnClick(card).Add(selection, &SelectionScreenManager::LoadScene,
                           std::string(kLevelScenes[i]));
    selection.levelButtonArray.emplace_back(button);
    // Over the card's picture, clear of its name below.
    selection.particlePosition.push_back({0, 60, 0});
    waiting.patients.emplace_back(
        screen
            .Sprite(fmt::format("Patient{}", level),
                    kit::Portrait(SkinOf(PatientOfLevel(level)), kit::Mood::Worried))
            .At(215, -470)
            .Scaled(0.75f));
  }
  selection.selectionParticles = kit::Twinkles(screen, {380, 320}, "SelectionParticles").node();
  AddArrows(screen, navigation);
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
  AddHoppingTitle(screen, "Foot Clinic").At(0, 372);
  AddBlinkingNurse(screen);
  Node& back = kit::RoundButton(screen, "Back", kit::icon::kBack).At(kit::kTopRightButton);
  kit::OnClick(back).Add(screen.Add<BackToTitle>(), &BackToTitle::Go);
  auto& selection = screen.Add<SelectionScreenManager>();
  AddLevelPages(screen, selection);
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
  AddHoppingTitle(screen, "Foot Clinic").At(0, 250);
  // A big card on which a happy patient greets the child from her gold frame, beside her foot
  // mended with a heart plaster, and the clinic's nurse who welcomes the patients.
  Node& emblem = kit::Card(screen, "Emblem", {440, 440}, Hue::Green).At(0, -50);
  // The frame at the card's left and the foot beside it at its right, standing on nothing: clear
  // of each other and of the card's rims.
  Node& portrait = emblem.Child("Greeting").At(-78, 16).Scaled(0.98f);
  PatientInFrame(AddPortraitFrame(portrait), SkinOf(PatientOfLevel(kFirstLevel)), kit::Mood::Happy);
  emblem.Sprite("Foot", "foot/tool_dirt/mended_foot").At(130, -30).Scaled(1.05f);
  AddBlinkingNurse(screen);

  auto& settings = screen.Add<SettingButtonsScript2>();
  Node& corner = screen.Child("Settings").At(kit::kTopLeftButton);
  settings.fanPanel = corner.Sprite("FanPanel", "foot/tool_dirt/fan_panel").Scaled(0);
  // Smaller than the gear, so that the three stand well apart where they fan out to.
  const auto button = [&](std::string name, const Picture& icon, Hue hue) -> Node& {
    return kit::RoundButton(corner, std::move(name), icon, hue).Scaled(0.74f);
  };
  settings.homeBtn = button("Home", kit::icon::kHome, Hue::Blue).At(-6, 0);
  settings.musicBtn = button("Music", kit::icon::kMusicOn, Hue::Green);
  // A heart, for telling how much the game is loved.
  settings.rateBtn = button("Rate", kit::icon::kHeart, Hue::Red);
  Node& gear = button("Gear", kit::icon::kGear, Hue::Gold).Scaled(1);
  settings.settingBtn = gear;
  settings.imgMusicBtn = kit::IconOf(*settings.musicBtn);
  settings.musicOnSprite = kit::icon::kMusicOn;
  settings.musicOffSprite = kit::icon::kMusicOff;
  for (const Ref<Node>& fanned : {settings.homeBtn, settings.musicBtn, settings.rateBtn}) {
    fanned->Add<CanvasGroup>(0.f);
    auto& seen = fanned->Add<SeenClearOfTheGear>();
    seen.gear = gear;
    seen.panel = settings.fanPanel;
  }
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
