#include "foot/shell/scenes/frame.h"

#include "foot/shell/hint_controller.h"
#include "foot/shell/main_menu_script.h"
#include "foot/shell/scenes/clips.h"
#include "foot/shell/scenes/portrait.h"
#include "foot/shell/selection_script.h"
#include "foot/shell/surgery_tool.h"
#include "kit/kit.h"
#include "shell/fader.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"

namespace foot {
namespace {

constexpr float kKitScale = 1.5f;
constexpr Vec2 kPortraitPlace{425, -722};  // the kit's pieces are drawn for a 720-wide screen
// A shake is in world units; the stage jolts by a few pixels of the canvas, less than the room
// reaches past the screen's edges.
constexpr float kShakePixels = 12;
constexpr float kWorldPerPixel = kWorldHeight / kCanvasSize.y;

// Home and music lie behind the gear, and the bar behind all three, until the gear is pressed.
// The parent is tripled so that the buttons' places on the bar come out far enough apart; halved
// again, the buttons take the kit's size on this canvas, as the back button does.
UI& AddSettingsCorner(Node& canvas) {
  Node& corner = canvas.Child("SettingsCorner").At(-420, 702).Scaled(3);
  auto& ui = corner.Add<UI>();
  const auto button = [&](std::string name, const Picture& icon, kit::Hue hue) -> Node& {
    Node& node = kit::RoundButton(corner, std::move(name), icon, hue).Scaled(0.5f);
    // Just over 96 pixels of the screen; neighbours on the bar do not cover each other.
    return node.WithHitArea({98, 98});
  };
  // The bar shows only to the right of the gear, so that none of it sticks out while it is in.
  Node& window = corner.Child("SettingBarWindow");
  window.Add<RectMask>(Vec2{400, 80}, Vec2{200, 0});
  ui.settingBar = window.Sprite("SettingBar", "foot/setting_bar").At(-192, 0);
  ui.soundBtn = button("Music", kit::icon::kMusicOn, kit::Hue::Green);
  ui.homeBtn = button("Home", kit::icon::kHome, kit::Hue::Blue);
  Node& settings = button("Settings", kit::icon::kGear, kit::Hue::Gold);
  ui.soundIcon = kit::IconOf(*ui.soundBtn);
  ui.Soundon = kit::icon::kMusicOn;
  ui.Soundoff = kit::icon::kMusicOff;
  kit::OnClick(settings).Add(ui, &UI::SettingButton);
  kit::OnClick(*ui.homeBtn).Add(ui, &UI::HomeButton);
  kit::OnClick(*ui.soundBtn).Add(ui, &UI::SoundButton);
  return ui;
}

// Cheers up when the level-complete panel shows.
class HappyAtTheEnd final : public Component {
 public:
  Ref<kit::PatientFace> face;
  Ref<LastPopup> popup;

 private:
  void OnUpdate() override {
    // The mended patient smiles as the popup is on its way, not first in "Well done!".
    if (!popup || !popup->IsComing()) return;
    if (!cheered_) face->SetMood(kit::Mood::Happy);
    cheered_ = true;
    // Then, laughing until the panel comes, the portrait fades as the room dims behind it, so that
    // none of it shows beside the panel, which has the same smiling face.
    if (!popup->FinishPop || !popup->FinishPop->IsActive()) return;
    Node& portrait = *face->node().Parent()->Parent();
    auto* group = portrait.Get<CanvasGroup>();
    CanvasGroup& look = group ? *group : portrait.Add<CanvasGroup>();
    look.alpha = std::max(0.f, look.alpha - DeltaTime() / 0.3f);
    if (look.alpha == 0) SetEnabled(false);
  }

  bool cheered_ = false;
};

// The target a waiting tool goes to next: the first of its rings whose target is still to be
// treated. Only a tool whose every ring knows its target is shown the way, so that the hand never
// points at work already done.
Node* NextTargetOf(const SurgeryTool& tool) {
  Node* next = nullptr;
  for (const Ref<Node>& ring : tool.hints) {
    const auto* marks = ring ? ring->Get<HintOfTarget>() : nullptr;
    if (!marks || !marks->target) return nullptr;
    const Node& target = *marks->target;
    const Collider* trigger = target.Get<Collider>();
    if (!next && target.IsActive() && trigger && trigger->IsEnabled()) next = &*marks->target;
  }
  return next;
}

// A hand that shows a child who waits which tool to take and where it goes: from the tool that
// pulses in the tray, at rest, to its next target.
void AddGuide(Node& canvas, Node& tray) {
  kit::GuideHand& guide = kit::Guide(kit::ScreenHolder(canvas, "GuideHolder"));
  guide.pace = {.appears = 0.8f, .ends = 3.0f, .resumes = 0.6f};
  guide.patience = 0.6f;
  guide.nextMove = [tray = Ref(tray)]() -> kit::GuideHand::Move {
    if (std::abs(tray->LocalPosition().y - kTrayPlace.y) > 1) return {};
    if (const auto* popup = Find<LastPopup>(); popup && popup->IsComing()) return {};
    for (SurgeryTool* tool : FindAll<SurgeryTool>()) {
      const Node& node = tool->node();
      if (!node.IsActive() || !tool->IsWaiting()) continue;
      if (Node* target = NextTargetOf(*tool)) return {&tool->node(), target};
    }
    return {};
  };
}

// Where the tray waits between tools: low enough that the tallest tool standing in it is out of
// sight below the screen.
constexpr float kTrayAway = -1900;
// Where the basin's bowl ends, below which nothing in it is seen, and how far above its middle its
// rim is.
constexpr float kBasinBottom = kTrayPlace.y - 120;
constexpr float kBasinRim = 130;

// The tray slides away with whatever tool is left in it once the level is done, so that no tool
// waits under "Well done!".
class TrayAwayAtTheEnd final : public Component {
 public:
  Ref<LastPopup> popup;

 private:
  void OnUpdate() override {
    if (!popup || !popup->IsComing()) return;
    SetEnabled(false);
    if (auto* slide = node().Get<PositionTweener>()) slide->SetEnabled(false);
    Vec3 away = node().LocalPosition();
    away.y = kTrayAway;
    MoveTo(node(), away, {.time = 0.5f, .delay = 0.4f, .ease = Ease::InCubic, .local = true});
  }
};

// The basin comes and goes with the tray in it, so that it is on the screen only while it holds a
// tool: its pictures keep to the tray's height, and so does the window's floor, below which nothing
// in the bowl is seen.
// What stands in the basin shows only once the basin's rim is on the screen, so that a tall tool
// never rises out of the bottom edge ahead of it.
class BasinWithTheTray final : public Component {
 public:
  Ref<Node> tray;
  Vec3 home;

  void Follow() {
    const float below = tray->LocalPosition().y - kTrayPlace.y;
    if (auto* floor = node().Get<RectMask>()) {
      floor->area = Rect::Around({0, kBasinBottom + kCanvasSize.y / 2 + below}, kCanvasSize);
      if (auto* contents = node().Get<CanvasGroup>())
        contents->alpha = kTrayPlace.y + below + kBasinRim > -kCanvasSize.y / 2 ? 1 : 0;
      return;
    }
    node().SetLocalPosition({home.x, home.y + below, home.z});
  }

 private:
  void OnLateUpdate() override { Follow(); }
};

// Clears from dark as the scene starts, and is not asked for again.
class LevelCurtain final : public shell::Fader {
 public:
  LevelCurtain() : Fader(1, 1.2f) {}
};

}  // namespace

Node& AddRoom(LevelFrame& frame) { return frame.stage.Sprite("Room", "foot/room").Scaled(1.04f); }

// Dims the buttons over the stage as much as a close-up's shade dims the stage, so that they do not
// stand out bright over it.
class ButtonsUnderTheShade final : public Component {
 public:
  Ref<Image> shade;
  std::vector<Ref<Node>> buttons;

 private:
  void OnUpdate() override {
    const float dim = shade->node().IsActive() ? shade->ShownAlpha() : 0;
    if (dim == applied_) return;
    if (images_.empty()) {
      for (const Ref<Node>& button : buttons) Collect(*button);
    }
    applied_ = dim;
    const Color tint = shade->color;
    for (auto& [image, own] : images_) {
      image->color = Color{own.r * (1 - dim + dim * tint.r), own.g * (1 - dim + dim * tint.g),
                           own.b * (1 - dim + dim * tint.b), own.a};
    }
  }
  void Collect(Node& node) {
    if (Image* image = node.Get<Image>()) images_.emplace_back(Ref<Image>(*image), image->color);
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.ChildAt(i));
  }

  float applied_ = 0;
  std::vector<std::pair<Ref<Image>, Color>> images_;
};

Node& AddCloseUpShade(Node& stage, std::string name) {
  Node& shade = stage.Child(std::move(name)).Hidden();
  // Over all of the stage built so far, the blanket and the patient's frame too; only the tray,
  // where the tool for the close-up waits, stays bright.
  Image& dim = shade.Add<Image>(Color{0.2f, 0.27f, 0.4f, 0.55f}, kCanvasSize + 80.f);
  auto& buttons = stage.Child(shade.name + "OverButtons").Add<ButtonsUnderTheShade>();
  buttons.shade = dim;
  for (const char* holder : {"SettingsCorner", "BackHolder"}) {
    if (Node* found = stage.Parent()->Descendant(holder)) buttons.buttons.push_back(*found);
  }
  return shade;
}

void AddBlanket(LevelFrame& frame) { frame.stage.Sprite("Blanket", "foot/blanket"); }

kit::PatientFace& AddPatientPortrait(LevelFrame& frame) {
  Node& window = AddPortraitFrame(frame.stage);
  // On the blanket to the right of the basin, clear of the couch, the tools' ways and the dishes
  // that slide in at the left.
  window.Parent()->At(kPortraitPlace).Scaled(0.8f);
  // The selection's portraits are its patients 1 to 3, in the order of its pool.
  Node& patient = PatientInFrame(window, SelectionScript::previousPatient + 1);
  auto& face = patient.Require<kit::PatientFace>();
  // So small a face in its frame reads a blink as drowsy eyes: it keeps them open.
  face.blinks = false;
  frame.toolController.patient = face;
  if (!frame.popup) return face;
  auto& cheer = patient.Add<HappyAtTheEnd>();
  cheer.face = face;
  cheer.popup = frame.popup;
  return face;
}

namespace {

// Shows its letters while the patient sleeps.
class ZsWhileAsleep final : public Component {
 public:
  Ref<kit::PatientFace> face;
  Ref<Node> letters;

 private:
  void OnLateUpdate() override { letters->SetActive(face->ShownMood() == kit::Mood::Asleep); }
};

// Dozes off once the button that leads to the operation is pressed, so that a child sees him get
// sleepy: his frame swells a little to catch the eye as he gives a big yawn, stretching his head
// up; then his lids droop and his head nods, and he is asleep, upright again, before the operation
// opens.
class DozesOff final : public Component {
 public:
  Ref<kit::PatientFace> face;
  Ref<Node> head;
  Ref<Node> portrait;
  int patient = 1;

  void Begin(int /*unused*/) {
    if (!dozing_) StartRoutine(&DozesOff::Doze);
    dozing_ = true;
  }

 private:
  Routine Doze() {
    const Vec3 rest = head->LocalPosition();
    const Vec3 size = portrait->LocalScale();
    const auto tween = [](float seconds) {
      return TweenOptions{.time = seconds, .ease = Ease::InOutSine, .local = true};
    };
    face->SetMood(kit::Mood::Yawning);
    ScaleTo(*portrait, size * 1.2f, tween(0.12f));
    DriftZs();
    MoveTo(*head, rest + Vec3{0, 10, 0}, tween(0.15f));
    RotateTo(*head, {0, 0, 6}, tween(0.15f));
    co_await Seconds(0.32f);
    face->SetMood(kit::Mood::Calm);
    Image& lids = face->lids();
    lids.picture = kit::HalfClosedLids(patient);
    lids.SetEnabled(true);
    ScaleTo(*portrait, size, tween(0.2f));
    MoveTo(*head, rest + Vec3{0, -26, 0}, tween(0.14f));
    RotateTo(*head, {0, 0, -10}, tween(0.14f));
    co_await Seconds(0.26f);
    lids.SetEnabled(false);
    face->SetMood(kit::Mood::Asleep);
    MoveTo(*head, rest, tween(0.1f));
    RotateTo(*head, {0, 0, 0}, tween(0.1f));
  }

  // Big "z"s drift up out of his frame towards the foot, where the child is looking, growing as
  // they go, and fade before the operation opens with its own over his frame.
  void DriftZs() {
    Node& drifting = portrait->Child("DriftingZs").At(40, 140);
    drifting.Add<CanvasGroup>(1.f);
    drifting.Add<AlphaTweener>(1.f, 0.f, TweenerOptions{.time = 0.25f, .delay = 0.4f});
    for (int i = 0; i < 3; ++i) {
      const auto step = static_cast<float>(i);
      Node& z = kit::Title(drifting, "z", 90 + 24 * step, kit::Hue::Blue).Scaled(0.5f);
      const TweenOptions drift{
          .time = 0.5f, .delay = 0.06f * step, .ease = Ease::OutQuad, .local = true};
      MoveTo(z, {-260 - 170 * step, 380 + 250 * step, 0}, drift);
      ScaleTo(z, {1.8f, 1.8f, 1}, drift);
    }
  }

  bool dozing_ = false;
};

}  // namespace

void DozeOffWhenPressed(Node& button, kit::PatientFace& face) {
  auto& doze = face.node().Add<DozesOff>();
  doze.face = face;
  doze.patient = SelectionScript::previousPatient + 1;
  doze.head = *face.node().Descendant("Head");
  // The frame that the patient is seen in: its window, then the frame itself.
  doze.portrait = *face.node().Parent()->Parent();
  kit::OnClick(button).Add(doze, &DozesOff::Begin, 0);
}

void FallAsleep(LevelFrame& frame, kit::PatientFace& face) {
  face.SetMood(kit::Mood::Asleep);
  frame.toolController.winces = false;
  frame.toolController.calmsBetweenTools = false;
  // Rising from the portrait's top right corner, clear of his face, and leaning in from the
  // screen's edge beside it.
  Node& portrait = *face.node().Parent()->Parent();
  Node& letters = portrait.Child("Sleeping").At(64, 126);
  for (int i = 0; i < 3; ++i) {
    Node& z = kit::Title(letters, "z", 44 + 14 * static_cast<float>(i), kit::Hue::Blue)
                  .At(-20 * static_cast<float>(i), 36 * static_cast<float>(i));
    kit::Bob(z, {0, 10}, 0.9f + 0.2f * static_cast<float>(i));
  }
  auto& shown = portrait.Add<ZsWhileAsleep>();
  shown.face = face;
  shown.letters = letters;
}

Node& AddFinishPanel(Node& parent, LastPopup& popup, int kitPatient) {
  const kit::PopupParts parts =
      kit::Popup(parent, "FinishPop", "Well done!", {580, 640}, kit::Hue::Green);
  // A little narrower than the panel's own, so that its tails stay on the screen as the panel
  // springs past its size.
  parts.panel.Descendant("Ribbon")->Scaled(0.86f);
  // It comes in as the other clinics' popups do: the room dims over a moment, and the panel
  // springs up in the middle of it.
  parts.shade.Add<AlphaTweener>(0.f, parts.shade.image().color.a,
                                TweenerOptions{.time = 0.3f, .ease = Ease::OutQuad});
  kit::PopIn(parts.panel).SetEnabled(true);
  parts.panel.Sprite("HappyPatient", kit::Portrait(kitPatient, kit::Mood::Happy))
      .At(0, 78)
      .Scaled(1.0f);
  // Twinkles at either side of the patient, never on the face.
  for (const float side : {-1.f, 1.f}) {
    kit::Twinkles(parts.panel, {90, 260}, side < 0 ? "TwinklesLeft" : "TwinklesRight")
        .node()
        .At(side * 195, 50);
  }
  // Three gold stars for a mended patient: the clinic pays no coins, so none are shown.
  for (int star = -1; star <= 1; ++star) {
    Node& earned = parts.panel.Sprite("Star", "kit/star").At(star * 100, star == 0 ? -118 : -106);
    earned.image().SetSize(star == 0 ? Vec2{96, 96} : Vec2{80, 80});
  }
  Node& home = kit::RoundButton(parts.panel, "Home", kit::icon::kHome).At(-170, -238);
  kit::OnClick(home).Add(popup, &LastPopup::HomeClicked);
  Node& done = kit::WideButton(parts.panel, "Done", kit::icon::kTick, kit::Hue::Green).At(60, -238);
  kit::OnClick(done).Add(popup, &LastPopup::OkClicked);
  return parts.root;
}

Node& FootCanvas(Scene& scene) {
  AddSoundController(scene);
  return kit::Canvas(scene, kCanvasSize);
}

UI& AddInGameButtons(Node& canvas) {
  UI& ui = AddSettingsCorner(canvas);
  Node& back = kit::RoundButton(kit::ScreenHolder(canvas, "BackHolder"), "Back", kit::icon::kBack)
                   .At(kit::kTopRightButton);
  kit::OnClick(back).Add(ui, &UI::BackButton);
  return ui;
}

LevelFrame AddLevelFrame(Scene& scene, int level, bool withPopup) {
  Node& canvas = FootCanvas(scene);
  Node& stage = canvas.Child("Stage");
  // The tray that comes and goes with the tools is the unseen holder inside the basin, which keeps
  // to it, so that the tools in it come and go with the basin, cut off below the bowl behind its
  // front wall, and no empty basin waits between tools.
  Node& basin = canvas.Sprite("Basin", "foot/tray").At(kTrayPlace);
  Node& window = canvas.Child("TrayWindow");
  window.Add<RectMask>(Vec2{kCanvasSize.x, kCanvasSize.y},
                       Vec2{0, kBasinBottom + kCanvasSize.y / 2});
  Node& tray = window.Sprite("Tray", "foot/tray").At(kTrayPlace.x, kTrayAway);
  tray.image().SetEnabled(false);
  Node& front = canvas.Sprite("BasinFront", "foot/tray_front").At(kTrayPlace);
  tray.Add<PositionTweener>(Vec3{kTrayPlace.x, kTrayAway, 0}, Vec3{kTrayPlace.x, kTrayPlace.y, 0},
                            TweenerOptions{.time = 0.4f, .ease = Ease::OutCubic, .enabled = false});
  window.Add<CanvasGroup>();
  // Where the tray is from the first frame: the basin is never seen at its place before it comes.
  for (Node* part : {&basin, &window, &front}) {
    auto& follow = part->Add<BasinWithTheTray>();
    follow.tray = tray;
    follow.home = part->LocalPosition();
    follow.Follow();
  }
  Node& services = canvas.Child("Services");
  auto& toolController = services.Add<ToolControllerScript>();
  toolController.tray = tray.Require<PositionTweener>();
  auto& gameManager = services.Add<GameManager>();
  gameManager.Canvas = canvas;
  Particles& sparkles = kit::SparkleBurst(canvas, "FinishParticles");
  sparkles.node().Scaled(kKitScale);
  gameManager.finishParticles = sparkles;
  AddGuide(canvas, tray);
  AddInGameButtons(canvas);
  Ref<LastPopup> popup;
  if (withPopup) {
    popup = canvas.Child("LastPopup").Add<LastPopup>();
    popup->level = level;
    popup->FinishPop = AddFinishPanel(popup->node(), *popup, SelectionScript::previousPatient + 1);
    tray.Add<TrayAwayAtTheEnd>().popup = popup;
  }
  shell::AddExitPopup(canvas);
  return {.canvas = canvas,
          .stage = stage,
          .tray = tray,
          .toolController = toolController,
          .hintController = services.Add<HintController>(),
          .gameManager = gameManager,
          .popup = popup};
}

shell::TweenPlayer& StageShake(LevelFrame& frame) {
  if (auto* shake = frame.stage.Get<shell::TweenPlayer>()) return *shake;
  return frame.stage.Add<shell::TweenPlayer>(
      shell::TweenRecipe{.callType = shell::CallType::Manual,
                         .tweenType = shell::TweenType::ShakePosition,
                         .tweenValue = Vec3{kShakePixels, kShakePixels, 0} * kWorldPerPixel,
                         .duration = 0.3f});
}

Node& TapHint(Node& parent, Vec2 place, bool fromTheLeft) {
  return kit::HintHand(parent, "TapHint")
      .At(place)
      .Scaled(fromTheLeft ? -kKitScale : kKitScale, kKitScale)
      .Hidden();
}

Node& AddBlinkingNurse(Node& screen) {
  Node& nurse = kit::Nurse(screen).At(-230, -470).Scaled(0.42f);
  Node& lids =
      nurse.ChildAt(0).Sprite("Lids", "foot/selection/nurse_lids_half").At(0, 527).Scaled(0.76f);
  auto& blink = nurse.Add<NurseScript>();
  blink.eyes = lids.image();
  blink.eyesSprite = {"foot/selection/nurse_lids_half", "foot/selection/nurse_lids_closed"};
  lids.image().SetEnabled(false);
  return nurse;
}

void AddLevelCurtain(Scene& scene) {
  Node& curtain = shell::AddFadeImage(scene);
  curtain.name = "FadeImage";
  curtain.Add<LevelCurtain>();
}

Node& RingHint(Node& parent, Vec2 place, float radius) {
  Node& ring =
      kit::TargetRing(parent, "Ring", radius / kKitScale).At(place).Scaled(kKitScale).Hidden();
  OneRingAtATime::Mark(ring);
  return ring;
}

}  // namespace foot
