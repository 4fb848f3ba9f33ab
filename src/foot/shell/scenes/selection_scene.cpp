#include "foot/shell/scenes/selection_scene.h"

#include "foot/shell/keys.h"
#include "foot/shell/main_menu_script.h"
#include "foot/shell/panel_navigation.h"
#include "foot/shell/scenes/frame.h"
#include "foot/shell/selection_script.h"
#include "foot/tool_dirt/scenes/patient.h"
#include "foot/tool_dirt/shell_pieces.h"
#include "kit/kit.h"
#include "shell/scenes/popups.h"

namespace foot {
namespace {

using kit::Hue;

constexpr std::array<LevelLook, kLevelCount> kLooks{{
    {"Sore sole", Hue::Pink},
    {"Smelly foot", Hue::Green},
    {"Broken bone", Hue::Blue},
    {"Toe fix", Hue::Purple},
    {"Germs", Hue::Orange},
    {"Bone crack", Hue::Teal},
    {"Boils", Hue::Gold},
    {"Glass", Hue::Pink},
    {"Bone chips", Hue::Blue},
    {"Foot spa", Hue::Green},
    {"Splinters", Hue::Purple},
    {"Broken leg", Hue::Red},
}};

constexpr float kPageWidth = 720;  // in the kit's screen

// A card pressed sinks in a little and springs back, so that a child sees the tap take.
class PressedCard final : public Component {
 public:
  void Press(int /*unused*/) { StartRoutine(&PressedCard::Bounce); }

 private:
  Routine Bounce() {
    ScaleTo(node(), Vec3{0.92f, 0.92f, 1}, {.time = 0.08f, .ease = Ease::OutQuad, .local = true});
    co_await Seconds(0.08f);
    ScaleTo(node(), Vec3{1, 1, 1}, {.time = 0.22f, .ease = Ease::OutBack, .local = true});
  }
};

// A hand that taps on an open card, so that a child who cannot read knows where to start; a
// locked card has none.
class TapCueWhileOpen final : public Component {
 public:
  Ref<Node> cue;

 private:
  void OnLateUpdate() override { cue->SetActive(node().Require<Button>().interactable); }
};

// Where the tap hand's finger rests on a card: on its picture, low on the right, so that it
// points at what the card shows while the hand keeps clear of the caption, of the arrow beside
// it and of the patient below.
constexpr Vec2 kTapCuePlace{137, -22};

// One big card a page, on a strip that follows the navigation.
PageStrip& AddPages(Node& screen, SelectionScript& selection, PanelNavigation& navigation) {
  Node& window = screen.Child("Pages").At(0, -40);
  auto& strip = window.Add<PageStrip>();
  strip.navigation = navigation;
  strip.pageWidth = kPageWidth;
  for (int i = 0; i < kLevelCount; ++i) {
    const int level = i + 1;
    const auto& [caption, hue] = kLooks[i];
    Node& card =
        kit::LevelCard(window, level, fmt::format("foot/selection/emblem_{}", level),
                       {.hue = hue, .size = {440, 520}, .caption = caption, .locked = level != 1});
    card.At(kPageWidth * static_cast<float>(i), 0);
    card.Add<TapCueWhileOpen>().cue = kit::HintHand(card, "TapCue").At(kTapCuePlace).Scaled(0.7f);
    if (!SceneExists(kLevelScenes[i])) card.name = fmt::format("Soon{}", level);
    kit::OnClick(card).Add(card.Add<PressedCard>(), &PressedCard::Press, 0);
    kit::OnClick(card).Add(selection, &SelectionScript::SurgeryClicked,
                           std::string(kLevelScenes[i]));
    selection.levels.push_back(card);
  }
  return strip;
}

// Beside the nurse waits the patient of the card in view: the one the pool drew for the first
// four levels, each leg level's own for the others.
class WaitingPatient final : public Component {
 public:
  Ref<PageStrip> strip;
  Ref<Node> drawn;  // the pool's patients
  std::vector<Ref<Node>> legPatients;

 private:
  void OnLateUpdate() override {
    const int level = strip->PageInView() + 1;
    drawn->SetActive(level < kFirstLegLevel);
    for (int i = 0; i < std::ssize(legPatients); ++i) {
      legPatients[i]->SetActive(level >= kFirstLegLevel && tool_dirt::PatientOfLevel(level) == i);
    }
  }
  static constexpr int kFirstLegLevel = 5;
};

Node& WaitingPortrait(Node& parent, std::string name, int kitPatient) {
  return parent.Sprite(std::move(name), kit::Portrait(kitPatient, kit::Mood::Worried))
      .At(215, -470)
      .Scaled(0.75f);
}

// The nurse who waits with the next patient, and blinks.
void AddNurseAndPatients(Node& screen, SelectionScript& selection, PageStrip& strip) {
  AddBlinkingNurse(screen);
  auto& waiting = screen.Add<WaitingPatient>();
  waiting.strip = strip;
  waiting.drawn = screen.Child("DrawnPatient");
  for (int patient = 1; patient <= 3; ++patient) {
    Node& portrait = WaitingPortrait(*waiting.drawn, fmt::format("Patient{}", patient), patient);
    portrait.SetActive(false);
    selection.patients.push_back(portrait);
  }
  for (int i = 0; i < 4; ++i) {
    waiting.legPatients.push_back(
        WaitingPortrait(screen, fmt::format("LegPatient{}", i + 1), tool_dirt::SkinOf(i)));
  }
  selection.onScreenStart.Add(selection, &SelectionScript::RandomPatient);
}

// How wide a letter is beside the others: the estimate of the lettering is one width for all.
float LetterWidth(char letter, float size) {
  const std::string_view narrow = "ilItj ", wide = "mwMWCO";
  const float share = narrow.find(letter) != std::string_view::npos ? 0.55f
                      : wide.find(letter) != std::string_view::npos ? 1.15f
                                                                    : 0.9f;
  return kit::TitleWidth(std::string(1, letter), size) * share;
}

// An arrow that leads nowhere, at either end of the cards, is pale, so that a child does not tap
// it for nothing.
class PaleWhileOff final : public Component {
 private:
  void OnLateUpdate() override {
    auto* group = node().Get<CanvasGroup>();
    CanvasGroup& look = group ? *group : node().Add<CanvasGroup>();
    look.alpha = node().Require<Button>().interactable ? 1.f : 0.35f;
  }
};

}  // namespace

void AddArrows(Node& screen, PanelNavigation& navigation) {
  Node& left = kit::RoundButton(screen, "Left", kit::icon::kLeft, Hue::Gold).At(-290, -40);
  Node& right = kit::RoundButton(screen, "Right", kit::icon::kRight, Hue::Gold).At(290, -40);
  kit::OnClick(left).Add(navigation, &PanelNavigation::Left);
  kit::OnClick(right).Add(navigation, &PanelNavigation::Right);
  navigation.leftArrow = left.Require<Button>();
  navigation.rightArrow = right.Require<Button>();
  left.Add<PaleWhileOff>();
  right.Add<PaleWhileOff>();
}

// One letter a node, so that they can hop one after another.
Node& AddHoppingTitle(Node& parent, std::string_view text) {
  constexpr float kSize = 80;
  Node& title = parent.Child("Title");
  title.Add<AudioSource>("foot/letters_hop");
  auto& hops = title.Add<tool_dirt::LettersAnimation>();
  float x = 0;
  for (const char letter : text) x -= LetterWidth(letter, kSize) / 2;
  for (const char letter : text) {
    const std::string glyph(1, letter);
    const float width = LetterWidth(letter, kSize);
    if (letter != ' ')
      hops.letters.push_back(kit::Title(title, glyph, kSize, Hue::Green).At(x + width / 2, 0));
    x += width;
  }
  return title;
}

const LevelLook& LookOfLevel(int level) { return kLooks.at(level - 1); }

void BuildSelection(Scene& scene) {
  Node& canvas = FootCanvas(scene);
  canvas.Sprite("Backdrop", "foot/selection/backdrop");
  Node& screen = kit::ScreenHolder(canvas);
  AddHoppingTitle(screen, "Foot Clinic").At(0, 372);

  auto& selection = screen.Add<SelectionScript>();
  auto& navigation = screen.Add<PanelNavigation>();
  navigation.pageCount = kLevelCount;
  PageStrip& strip = AddPages(screen, selection, navigation);
  AddArrows(screen, navigation);
  AddNurseAndPatients(screen, selection, strip);

  auto& menu = screen.Add<MainMenuScript>();
  kit::OnClick(kit::RoundButton(screen, "Hub", kit::icon::kBack).At(kit::kTopRightButton))
      .Add(menu, &MainMenuScript::PlayClicked);
  selection.loadingScene = kit::LoadingPanel(canvas);
  menu.loadingScene = selection.loadingScene;
  shell::AddExitPopup(canvas);
}

}  // namespace foot
