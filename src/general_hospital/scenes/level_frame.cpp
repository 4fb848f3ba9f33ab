#include "general_hospital/scenes/level_frame.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "general_hospital/arm/arm_steps.h"
#include "general_hospital/keys.h"
#include "general_hospital/music.h"
#include "general_hospital/narration.h"
#include "general_hospital/scenes/sound_bank.h"
#include "general_hospital/scenes/strip.h"
#include "general_hospital/selection_manager.h"
#include "kit/kit.h"
#include "shell/scenes/popups.h"

namespace general_hospital {
namespace {

using shell::LevelCompletePopup;

constexpr float kTraySlideSeconds = 0.5f;
constexpr float kSkillShownAtLeast = 2;
constexpr float kSpeechSize = 42;

int ShownPatient() { return SelectionManager::characterNo + 1; }

// The syringe's pull hint points at the thumb rest from straight below, clear of what the syringe
// works beside, wherever the hand's own motion would take it.
class PullHintBelow final : public Component {
 public:
  void OnLateUpdate() override {
    node().SetLocalPosition({0, -136, 0});  // its fingertip on the thumb rest's lower edge
    node().SetLocalRotation({0, 0, 0});
    node().SetLocalScale({1, 1, 1});
  }
};

// A portrait that blinks: the shut one lies over the open one, and one of the two shows at a time.
EyeBlinkCanvas& AddBlinkingPortrait(Node& parent, const std::string& name, int patient) {
  Node& portrait = parent.Sprite(name, kit::Portrait(patient, kit::Mood::Worried));
  auto& blink = portrait.Add<EyeBlinkCanvas>();
  blink.parentImg = portrait.image();
  Node& shut =
      portrait.Sprite("Shut", fmt::format("general_hospital/portrait_{}_worried_shut", patient));
  blink.imgOfEyeBlink = shut.image();
  shut.image().SetEnabled(false);
  return blink;
}

// A child that is at no size while its node is below `from`, and whole from `to` up.
class GrowsAsItRises final : public Component {
 public:
  Ref<Node> grown;
  float from = -700, to = -580;

  void OnLateUpdate() override {
    const float y = node().LocalPosition().y;
    grown->SetLocalScale(Uniform(std::clamp((y - from) / (to - from), 0.f, 1.f)));
  }
};

// The hand that holds the carried tool, its fingertip where the tool is gripped, over the tool.
class HoldingHand final : public Component {
 public:
  Ref<Node> tray;
  Ref<Node> hand;
  Ref<HeadSurgeryGameManager> manager;

  void OnLateUpdate() override {
    const Node* held = HeldTool();
    if (held) {
      lastHeld_ = const_cast<Node*>(held);
      // Still pressed on while its step works with it: its step sends it home, not the player.
      if (held->tag == shell::kNotMoveTag) steps_ = true;
    } else if (lastHeld_ && StillCarried(*lastHeld_)) {
      held = lastHeld_.get();  // let go of as its step takes it to work: the hand goes with it
    } else {
      steps_ = false;
    }
    if (lastHeld_) lastPlace_ = lastHeld_->LocalPosition();
    // A tool's own hint, the pull on a syringe's plunger, asks for the next touch instead; and a
    // tool that shows nothing, as the strips once all are laid, is held by no hand.
    if (held && (ShowsOwnHint(*held) || !held->Get<Image>() || !held->Get<Image>()->IsEnabled())) {
      held = nullptr;
    }
    hand->SetActive(held != nullptr);
    if (!held) return;
    const HitArea* grip = held->Get<HitArea>();
    const HandPose* pose = held->Get<HandPose>();
    const Vec2 at = pose ? pose->grip : grip ? grip->area.Centre() : Vec2{0, 0};
    node().SetPosition(held->LocalToWorld({at.x, at.y, 0}));
    node().SetLocalScale({pose && pose->mirrored ? -1.f : 1.f, 1, 1});
    node().SetLocalRotation({0, 0, pose ? pose->turn : 0.f});
  }

 private:
  // A frozen tool, as it was last held, that its step is still moving or working with away from
  // its slot; and one that its step, having worked with it, sends home: the hand takes it all the
  // way into the tray, and lets go of it only there.
  bool StillCarried(const Node& tool) {
    constexpr float kMoving = 0.2f;  // in its tray's units a frame
    const auto* drag = tool.Get<shell::DragTool>();
    if (!drag || !tool.IsActive() || glm::length(tool.ToScreen().yAxis) < 0.05f) return false;
    const Vec3 moved = tool.LocalPosition() - lastPlace_;
    const bool moving = std::abs(moved.x) + std::abs(moved.y) > kMoving;
    const Vec3 off = tool.LocalPosition() - drag->slotPosition;
    const bool away = std::abs(off.x) + std::abs(off.y) > 2;
    // A tool that its hand-over takes home is put away by the hand, whatever its tag.
    if (manager && manager->IsHandedOver(tool)) {
      stillFrames_ = 0;
      steps_ = moving || away;
      return steps_;
    }
    if (tool.tag != shell::kNotMoveTag) {
      // Until it is home, and a few still frames more, as a step frees a tool and only then sets
      // it moving.
      constexpr int kStillFrames = 4;
      stillFrames_ = moving || away ? 0 : stillFrames_ + 1;
      steps_ = steps_ && stillFrames_ <= kStillFrames;
      return steps_;
    }
    steps_ = moving || away;
    stillFrames_ = 0;
    return steps_;
  }

  static bool ShowsOwnHint(const Node& tool) {
    for (int i = 0; i < tool.ChildCount(); ++i) {
      const Node& child = tool.ChildAt(i);
      if (child.IsActive() && child.name.ends_with("Hint")) return true;
    }
    return false;
  }

  const Node* HeldTool() const {
    constexpr float kGone = 0.05f;
    for (int i = 0; i < tray->ChildCount(); ++i) {
      const Node& tool = tray->ChildAt(i);
      const auto* drag = tool.Get<shell::DragTool>();
      if (tool.IsActive() && drag && drag->IsHeld() && glm::length(tool.ToScreen().yAxis) > kGone) {
        return &tool;
      }
    }
    return nullptr;
  }

  Ref<Node> lastHeld_;
  Vec3 lastPlace_{0, 0, 0};
  bool steps_ = false;  // its step has it, not the player
  int stillFrames_ = 0;
};

void AddHoldingHand(const LevelFrame& frame) {
  Node& holder = frame.canvas.Child("HoldingHand");
  auto& holding = holder.Add<HoldingHand>();
  holding.tray = frame.tray;
  holding.manager = frame.manager;
  holding.hand = kit::HintHand(holder, "Hand").Scaled(0.8f).Hidden();
}

// Clear of every target, the banner and the tray; a tool passing over it hides it.
void AddCornerPortrait(const LevelFrame& frame, const Narration& words, FinalStep& finalStep) {
  EyeBlinkCanvas& face = AddBlinkingPortrait(frame.canvas, "Portrait", ShownPatient());
  face.node().At(words.portraitPlace).Scaled(words.portraitScale);
  face.node().SetSiblingIndex(frame.hints.SiblingIndex());  // under the hints and tools

  auto& mood = face.node().Add<PortraitMood>();
  mood.face = face;
  mood.patient = ShownPatient();
  mood.shutsEyes = words.portraitShutsEyes;
  mood.smilesAfter = words.smilesAfter;
  if (words.laughsAfter) mood.laughsAfter = *words.laughsAfter;
  mood.joyScale = words.joyScale;
  mood.joyPlace = words.joyPlace;
  int tools = 0;
  for (int i = 0; i < frame.tray.ChildCount(); ++i) {
    if (frame.tray.ChildAt(i).Get<shell::DragTool>()) ++tools;
  }
  mood.slightAfterSteps = words.slightAfterSteps.value_or(tools / 2);
  mood.nearlyWellAfterSteps = tools - 1;  // the last tool in the hand
  frame.manager.onPieceDone.Add(mood, &PortraitMood::Eased);
  frame.manager.onStepDone.Add(mood, &PortraitMood::Relieved);
  frame.sounds.onHurt.Add(mood, &PortraitMood::Hurt);
  finalStep.onHealed.Add(mood, &PortraitMood::Healed);
}

// Breaks a line of talk into short lines, so that a bubble shows it in big letters.
std::string InShortLines(const std::string& words, std::size_t longest = 14) {
  std::string wrapped, line;
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > longest) {
      wrapped += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return wrapped + line;
}

// A bubble whose tail points down at its speaker's side: down and left for a bubble right of its
// speaker (`across` from the speaker, positive), down and right for one left of her.
Picture BubbleToward(float across) {
  return across < 0 ? "general_hospital/bubble_right" : "kit/speech_bubble";
}

void AddNarration(const LevelFrame& frame, const Narration& words) {
  Node& root = frame.canvas.Child("Narration");
  auto& narration = root.Add<CharactersNarration>();
  root.Add<CanvasGroup>();
  kit::Shade(root);
  narration.characterDialogue = InShortLines(words.patient);
  narration.nurseDialogue = InShortLines(words.nurse);

  // Each bubble's tail points down at its speaker. The patient's carries a picture of
  // what hurts, and not of her again, for a child who cannot read yet.
  const IntroPlace place = words.intro.value_or(
      IntroPlace{.portrait = {-160, 130},
                 .bubble = {270, 200},
                 // Big, beside the bubble and over her head, clear of the settings button; where
                 // the close-up shows her from behind, below the bubble, over the shoulder it
                 // shows, not on her hair.
                 .ailment = frame.level == 4 ? Vec2{130, -235} : Vec2{-262, 80}});
  Node& patient = root.Child("Patient").At(place.portrait);
  narration.char1 = AddBlinkingPortrait(patient, "Char1", 1).node().Hidden();
  narration.char2 = AddBlinkingPortrait(patient, "Char2", 2).node().Hidden();
  narration.char3 = AddBlinkingPortrait(patient, "Char3", 3).node().Hidden();
  // She nods along as her words come, so that something moves while they are typed.
  for (const Ref<Node>& figure : {narration.char1, narration.char2, narration.char3}) {
    figure->SetLocalScale(figure->LocalScale() * place.portraitScale);
    kit::Pulse(*figure, 1.05f, 0.45f);
  }
  Node& patientBubble =
      patient.Sprite("Bubble", BubbleToward(place.bubble.x)).At(place.bubble).Scaled(0);
  // It pops up as she begins to speak, not empty before.
  patientBubble.Add<ScaleTweener>(
      Uniform(0), Uniform(1), TweenerOptions{.time = 0.3f, .delay = 1.2f, .ease = Ease::OutBack});
  narration.charText = kit::Speech(patientBubble, "", kSpeechSize, {284, 160});
  // The head's and the shoulder's cards show her; their bubbles show only what hurts.
  const bool cardShowsHer = frame.level == 1 || frame.level == 4;
  patientBubble
      .Sprite("Ailment", fmt::format("general_hospital/selection/{}_{}",
                                     cardShowsHer ? "hurt" : "emblem", frame.level))
      .At(place.ailment)
      .Scaled(0.8f);

  const Vec2 nurseTo = place.nurse.value_or(Vec2{-220, -270});
  const Vec2 nurseBubbleTo = place.nurseBubble.value_or(Vec2{110, -100});
  // Level with the nurse's face, so that the tail points at her.
  Node& bar = root.Child("BottomBar").At(900, -100);
  bar.Add<PositionTweener>(Vec3{900, -100, 0}, Vec3(nurseBubbleTo),
                           TweenerOptions{.time = 0.5f, .ease = Ease::OutBack, .enabled = false});
  Node& nurseBubble = bar.Sprite("Bubble", BubbleToward(nurseBubbleTo.x - nurseTo.x)).Scaled(0);
  nurseBubble.Add<ScaleTweener>(
      Uniform(0), Uniform(1),
      TweenerOptions{.time = 0.3f, .ease = Ease::OutBack, .enabled = false});
  narration.nurseText = kit::Speech(nurseBubble, "", kSpeechSize, {284, 160});
  narration.bottomBar = bar;

  // She comes in from her own side of the screen.
  const Vec3 nurseFrom{nurseTo.x < 0 ? -700.f : 700.f, nurseTo.y, 0};
  Node& nurse = kit::Nurse(root).At(nurseFrom).Scaled(0.62f);
  nurse.Add<PositionTweener>(
      nurseFrom, Vec3(nurseTo),
      TweenerOptions{.time = 0.5f, .ease = Ease::OutCubic, .enabled = false});
  narration.nurse = nurse;

  // Beside the tray, clear of its corner. The button rides a little above its node, whole above
  // the screen's bottom edge, and grows as the node rises, so that it is never seen cut by the
  // edge.
  const float readyAcross = place.readyAcross.value_or(232.f);
  Node& done = root.Child("Ready").At(readyAcross, -800);
  done.Add<PositionTweener>(Vec3{readyAcross, -800, 0}, Vec3{readyAcross, -560, 0},
                            TweenerOptions{.time = 0.4f, .ease = Ease::OutBack, .enabled = false});
  Node& button = kit::WideButton(done, "ReadyButton", kit::icon::kTick, kit::Hue::Green, "", 220);
  button.At(0, 40);
  done.Add<GrowsAsItRises>().grown = button;
  kit::OnClick(button).Add(narration, &CharactersNarration::DoneClick);
  narration.done = done;
  // From above, so that the whole hand stays on the screen.
  narration.doneHint =
      kit::HintHand(done, "TapHint").At(-50, 50).Turned(140).Scaled(0.75f).Hidden();
  if (Node* portrait = frame.canvas.Descendant("Portrait")) narration.levelPortrait = *portrait;
  narration.trans = root.Child("Trans").Add<Image>(Color{1, 1, 1, 0}, kScreenSize);
  narration.trans->SetEnabled(false);
}

// The doctor gives her a brave patient's medal on the popup's panel, and stamps it one way or the
// other: pictures a child reads, where a written signature would mean nothing to her.
void AddSignature(Node& canvas, FinalStep& step) {
  // Either side of the coins, on the popup's panel.
  Node& corner = canvas.Child("Signature");
  Node& sign = corner.Sprite("Sign", "general_hospital/sign").Scaled(0.5f).Hidden();
  sign.Add<PositionTweener>(Vec3{-520, 30, 0}, Vec3{-190, 30, 0},
                            TweenerOptions{.time = 0.35f, .ease = Ease::OutBack, .enabled = false});
  step.sign = sign;
  step.stamp1 = corner.Sprite("Stamp1", "general_hospital/stamp_heart").At(196, 0).Scaled(0.8f);
  step.stamp1->Turned(12).Hidden();
  step.stamp2 = corner.Sprite("Stamp2", "general_hospital/stamp_star").At(196, 0).Scaled(0.8f);
  step.stamp2->Turned(-10).Hidden();
  Node& bursts = canvas.Child("Bursts");
  step.completeParticle1 = kit::SparkleBurst(bursts, "Burst1");
  // Either side of her portrait and by the medal, clear of the title, her face and the coins.
  step.completeParticle1->node().At(-240, 200);
  step.completeParticle2 = kit::SparkleBurst(bursts, "Burst2");
  step.completeParticle2->node().At(240, 200);
  step.completeParticle3 = kit::SparkleBurst(bursts, "Burst3");
  // Above the first, left of her portrait, under the title: well clear of the medal's ribbon.
  step.completeParticle3->node().At(-235, 262);
}

}  // namespace

LevelFrame BeginLevel(Scene& scene, int level, const Picture& backdrop) {
  SoundController& sounds = AddSoundBank(scene);
  AddMusic(scene);
  Node& canvas = kit::Canvas(scene);
  auto& manager = canvas.Child("Manager").Add<HeadSurgeryGameManager>();
  Node& body = canvas.Sprite("Body", backdrop);
  Node& hints = canvas.Child("Hints");
  Node& tray = canvas.Sprite("Tray", "general_hospital/tray").At(kTrayPlace);
  tray.Add<PositionTweener>(Vec3{kTrayPlace.x, -900, 0}, Vec3{kTrayPlace.x, kTrayPlace.y, 0},
                            TweenerOptions{.time = kTraySlideSeconds, .ease = Ease::OutCubic});
  manager.tray = tray;
  Node& sparkles = canvas.Child("Sparkles");
  return {canvas, body, hints, tray, sparkles, manager, sounds, level};
}

void EndLevel(const LevelFrame& frame, const Narration& words, FinalStep& finalStep) {
  if (!words.faceInView) {
    AddCornerPortrait(frame, words, finalStep);
  }
  if (frame.handHoldsTool) AddHoldingHand(frame);
  // Every level hands its tray over in view; where the steps leave their used tools where they
  // worked, the hand-over takes each home into its slot.
  if (!frame.manager.trayLeavesInView) {
    LeaveTrayInView(frame);
    frame.manager.takesToolsHome = true;
  }
  AddSettingsStrip(frame.canvas, true);
  frame.sparkles.BringToFront();
  AddNarration(frame, words);
  LevelCompletePopup& popup = shell::AddLevelCompletePopup(frame.canvas, 1);
  popup.barDelay = 0.3f;
  popup.oneVideoOnly = true;  // a watched video pays once, and its button goes
  popup.skillLevel = [] { return RandomInt(0, 6); };
  // Both bars start partly full, so that even the lowest mark shows some skill and neither bar is
  // ever seen empty while it waits its turn.
  popup._skillsSlider->SetValue(kSkillShownAtLeast);
  popup._dedicationSlider->SetValue(kSkillShownAtLeast);
  const auto leave = [ref = Ref(popup)] {
    HeadSurgeryGameManager::Reset();
    ref->LeaveFor(kSelectionScene);
  };
  popup.onDone.Add(leave);
  popup.onHome.Add(leave);
  // Her corner portrait gives way to the popup, which shows her own, at once, so that none of it is
  // seen round the popup's panel.
  if (Node* corner = frame.canvas.Descendant("Portrait"); corner && !words.faceInView) {
    auto& group = corner->Add<CanvasGroup>();
    group.takesPointer = false;
    popup.onOpen.Add([group = Ref(group)] { group->alpha = 0; });
  }
  finalStep.completePopup = popup;
  AddSignature(frame.canvas, finalStep);
  shell::AddExitPopup(frame.canvas);
}

void LeaveTrayInView(const LevelFrame& frame) {
  frame.manager.trayLeavesInView = true;
  Node& look = frame.tray.Sprite("TrayLook", frame.tray.image().picture);
  look.SetSiblingIndex(0);  // under its tools
  frame.tray.image().SetEnabled(false);
  frame.manager.trayLook = look;
  frame.tray.Add<CanvasGroup>();  // which hides it while it comes back under the next one
  // Over the tray, with the same slide.
  Node& next = frame.canvas.Child("NextTray").At(frame.tray.LocalPosition()).Hidden();
  next.SetSiblingIndex(frame.tray.SiblingIndex() + 1);
  const auto& slide = frame.tray.Require<PositionTweener>();
  TweenerOptions options = slide.options;
  options.enabled = false;
  next.Add<PositionTweener>(slide.from, slide.to, options);
  frame.manager.nextTray = next;
}

void HoldAtMiddle(Node& tool) {
  auto& pose = tool.Add<HandPose>();
  pose.grip = {0, 0};  // the fingertip on its middle, pressing it onto what it wipes
  if (auto* drag = tool.Get<shell::DragTool>()) drag->pointerOffset = {0, 0};
}

Node& AddLeftInTile(const LevelFrame& frame, Node& usedOn, const Picture& picture, Vec3 slot,
                    float scale) {
  Node& left = frame.tray.Sprite("LeftInTile", picture).At(slot).Scaled(scale).Hidden();
  frame.manager.leftInTile = left;
  frame.manager.leftFrom = usedOn;
  return left;
}

namespace {

class ShowsWithTool final : public Component {
 public:
  Ref<Node> shown;
  void OnEnable() override {
    if (shown) shown->SetActive(true);
  }
};

}  // namespace

void LeftInTileWaitsUnder(Node& tool, Node& left) {
  left.SetSiblingIndex(tool.SiblingIndex());
  tool.Add<ShowsWithTool>().shown = left;
}

Node& AddHint(const LevelFrame& frame, int index, Vec2 place, float radius, bool withHand) {
  auto& hints = frame.manager.hints;
  if (static_cast<int>(hints.size()) <= index) hints.resize(index + 1);
  Node& hint = frame.hints.Child(fmt::format("Hint{}", index)).At(place).Hidden();
  kit::TargetRing(hint, "Ring", radius);
  if (withHand && !frame.handHoldsTool)
    kit::HintHand(hint).At(radius * 0.5f, -radius * 0.5f).Scaled(0.8f);
  hints[index] = hint;
  return hint;
}

Node& AddToolNode(const LevelFrame& frame, const ToolLayout& layout) {
  Node& tool =
      frame.tray.Sprite(layout.name, layout.picture).At(layout.slot).Scaled(layout.restScale);
  tool.BoxTrigger(layout.trigger, layout.tip).WithBody().WithHitArea(layout.hitArea, layout.finger);
  kit::Pulse(tool, 1.1f, 0.6f);
  if (!layout.first) tool.SetActive(false);
  return tool;
}

namespace {

std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

}  // namespace

ToolLayout SyringeLayout(std::string name, bool first) {
  return {.name = std::move(name),
          .picture = Tool("syringe"),
          .trigger = {30, 30},
          .tip = {0, 50},  // the tip of its nozzle
          .hitArea = {200, 300},
          .finger = {0, 40},
          .slot = {0, 50, 0},
          .restScale = 0.8f,
          .first = first};
}

ToolLayout TweezerLayout(std::string name) {
  return {.name = std::move(name),
          .picture = Tool("tweezer"),
          .trigger = {36, 36},
          .tip = {0, 110},
          .hitArea = {200, 300},
          .finger = {0, -40}};
}

// Held like the tweezer, with a finer point.
ToolLayout LaserLayout(std::string name) {
  ToolLayout layout = TweezerLayout(std::move(name));
  layout.picture = Tool("laser");
  layout.trigger = {30, 30};
  return layout;
}

ToolLayout BigLaserLayout(std::string name) {
  ToolLayout layout = LaserLayout(std::move(name));
  layout.picture = Tool("laser_big_rest");
  layout.hitArea = {240, 300};
  layout.finger = {80, -60};
  return layout;
}

void RestsAsBigLaser(Node& tool) {
  auto& rests = tool.Add<RestsInTile>();
  rests.resting = Tool("laser_big_rest");
  rests.working = Tool("laser_big");
  rests.workingLit = Tool("laser_big_on");
  rests.slot = tool.LocalPosition();
  tool.Add<HandPose>().grip = {85, -60};
}

void RestsInTile::OnLateUpdate() {
  Image& image = node().image();
  const Vec3 at = node().LocalPosition();
  const bool home = std::abs(at.x - slot.x) < 2 && std::abs(at.y - slot.y) < 2;
  const bool atWork = image.picture == working || (workingLit && image.picture == workingLit);
  if (home && atWork) image.picture = resting;
  if (!home && image.picture == resting) image.picture = working;
}

ToolLayout SprayLayout(std::string name, Vec3 slot) {
  return {.name = std::move(name),
          .picture = Tool("spray"),
          .trigger = {50, 50},
          .tip = {50, 110},
          .finger = {0, -60},
          .slot = slot};
}

ToolLayout TubeLayout(std::string name, Vec3 slot) {
  return {.name = std::move(name),
          .picture = Tool("knee_tube"),
          .trigger = {40, 40},
          .tip = {-216, 257},
          .hitArea = {260, 260},
          .finger = {-90, 110},
          .slot = slot};
}

Node& AddFineNeedle(const LevelFrame& frame, std::string name, Vec3 slot) {
  Node& tool = AddToolNode(frame, {.name = std::move(name),
                                   .picture = Tool("needle"),
                                   .trigger = {24, 24},
                                   .tip = {0, 45},
                                   .hitArea = {140, 200},
                                   .slot = slot,
                                   .restScale = 1});
  tool.Require<ScaleTweener>().to = Uniform(1.08f);
  return tool;
}

namespace {

class StripsLeft final : public Component {
 public:
  std::array<Ref<Image>, 3> laid;
  std::string restPictures;
  Picture heldPicture;
  // The sheet left in the tile while a strip is carried, with the ones not yet taken.
  Ref<Node> inTile;

  // In the tray, the sheet with the strips still to lay; in the hand, the one laid next, while
  // the sheet stays in the tile with the rest. Once all are on, the last has left the hand, and the
  // empty sheet is what is left in the tile.
  void OnLateUpdate() override {
    const auto on =
        std::ranges::count_if(laid, [](const Ref<Image>& strip) { return strip->IsEnabled(); });
    const int left = 3 - static_cast<int>(on);
    Image& image = node().image();
    const bool held = node().LocalScale().y > 1.2f;
    image.SetEnabled(left > 0);
    image.picture = held ? heldPicture : Tool(fmt::format("{}{}", restPictures, left));
    inTile->SetActive(left == 0 || held);
    // With the last strip in the hand, the sheet is bare but not yet put away.
    const std::string inTileNow = left == 1 ? "none" : std::to_string(std::max(0, left - 1));
    inTile->image().picture = Tool(fmt::format("{}{}", restPictures, inTileNow));
  }
  // It goes with the tool, once the tray has taken the two away.
  void OnDisable() override {
    if (inTile) inTile->SetActive(false);
  }
};

}  // namespace

void ShowStripsLeft(Node& tool, const std::array<Ref<Image>, 3>& laid, std::string_view rest,
                    std::string_view held) {
  tool.image().picture = Tool(fmt::format("{}3", rest));
  auto& left = tool.Add<StripsLeft>();
  left.laid = laid;
  left.restPictures = rest;
  left.heldPicture = Tool(held);
  Node& sheet = tool.Parent()->Sprite(fmt::format("{}Sheet", tool.name), tool.image().picture);
  sheet.At(tool.LocalPosition()).Scaled(tool.LocalScale().x).Hidden();
  sheet.SetSiblingIndex(tool.SiblingIndex());  // under the strip carried off it
  left.inTile = sheet;
}

Ref<Node> AddDirtLayer(Node& tool, const Picture& picture) {
  Node& dirt = tool.Sprite("Dirt", picture);
  SetAlpha(dirt, 0);
  return dirt;
}

Node& AddBottle(const LevelFrame& frame, std::string name, Vec3 slot) {
  Node& bottle = AddToolNode(frame, {.name = std::move(name),
                                     .picture = Tool("bottle"),
                                     .trigger = {50, 50},
                                     .tip = {0, 100},
                                     .hitArea = {200, 300},
                                     .slot = slot});
  bottle.Sprite("Cap", Tool("bottle_cap")).At(0, 100);
  return bottle;
}

Node& UnseenCap(Node& bottle) {
  // The cap flips open on its hinge as the bottle is lifted, and stays on it: nothing of the bottle
  // is left alone in its tile, and it comes home whole.
  return bottle.Sprite("CapOpen", Tool("bottle_cap_open")).At(0, 100).Hidden();
}

ParticleStyle AntisepticDrops(float seconds, Range life, Range direction, Range speed) {
  return {.pictures = {Tool("antiseptic_drop")},
          .rate = 30,
          .duration = seconds,
          .life = life,
          .direction = direction,
          .speed = speed,
          .gravity = {0, -900},
          .scale = {0.5f, 0.8f},
          .followsNode = false,
          .playOnEnable = false};
}

void AddPouring(const LevelFrame& frame, Node& bottle, ArmAntisepticCollision& pour, Node& ointment,
                const ParticleStyle& drops) {
  PointerEvents& pointer = bottle.Pointer();
  pointer.onBeginDrag.Add(pour, &ArmAntisepticCollision::PyodineBeginDrag);
  pointer.onEndDrag.Add(pour, &ArmAntisepticCollision::PyodineEndDrag);
  pour.cap = UnseenCap(bottle);
  pour.ointmentOnCut = ointment;
  pour.antisepticLiquid = bottle.Child("Pour").At(0, 100).Add<Particles>(drops);
  pour.particle = AddSparkle(frame.sparkles);
  frame.manager.pyodine = bottle;
}

namespace {

class StaysOnceIn final : public Component {
 public:
  void OnLateUpdate() override {
    auto& slide = node().Require<PositionTweener>();
    const Vec3 off = node().LocalPosition() - slide.to;
    if (std::abs(off.x) + std::abs(off.y) < 0.5f) slide.from = slide.to;
  }
};

}  // namespace

Node& AddSideTray(const LevelFrame& frame, const SideTrayLayout& layout) {
  Node& tray = frame.canvas.Child("SideTray").At(layout.out);
  tray.Sprite("Dish", layout.dish).At(0, layout.dishHeight);
  tray.BoxTrigger(layout.trigger, {0, layout.dishHeight});
  tray.Add<PositionTweener>(
      layout.out, layout.in,
      TweenerOptions{.time = layout.slideSeconds, .ease = Ease::OutCubic, .enabled = false});
  if (layout.staysOnceIn) tray.Add<StaysOnceIn>();
  return tray;
}

ItemsDrag& AddDragged(const LevelFrame& frame, Node& tool, int hint) {
  auto& drag = tool.Add<ItemsDrag>();
  drag._HeadSurgeryGameManager = frame.manager;
  drag.restScale = tool.LocalScale().x;
  drag.slotPosition = tool.LocalPosition();
  drag.pointerOffset = {0, 80};  // above the finger
  PointerEvents& pointer = tool.Pointer();
  pointer.onBeginDrag.Add(drag, &ItemsDrag::BeginDrag, hint);
  pointer.onDrag.Add(drag, &ItemsDrag::Drag);
  pointer.onEndDrag.Add(drag, &ItemsDrag::EndDrag, hint);
  return drag;
}

ItemsDrag1& AddGrouped(const LevelFrame& frame, Node& tool) {
  auto& drag = tool.Add<ItemsDrag1>();
  drag._HeadSurgeryGameManager = frame.manager;
  drag.restScale = tool.LocalScale().x;
  drag.slotPosition = tool.LocalPosition();
  drag.pointerOffset = {0, 80};
  PointerEvents& pointer = tool.Pointer();
  pointer.onBeginDrag.Add(drag, &ItemsDrag1::BeginDrag);
  pointer.onDrag.Add(drag, &ItemsDrag1::Drag);
  pointer.onEndDrag.Add(drag, &ItemsDrag1::EndDrag);
  return drag;
}

OwnDrag& AddOwnDrag(const LevelFrame& frame, Node& tool, OwnDragLayout layout) {
  auto& drag = tool.Add<OwnDrag>();
  drag._HeadSurgeryGameManager = frame.manager;
  drag.restScale = tool.LocalScale().x;
  drag.slotPosition = layout.slot;
  drag.pointerOffset = {0, 80};
  drag.heldScale = layout.held;
  drag.releasedScale = layout.released;
  drag.slot = layout.slot;
  drag.hintObjects = std::move(layout.objects);
  drag.hintImages = std::move(layout.images);
  PointerEvents& pointer = tool.Pointer();
  pointer.onBeginDrag.Add(drag, &OwnDrag::BeginDrag, layout.hint);
  pointer.onDrag.Add(drag, &OwnDrag::Drag);
  pointer.onEndDrag.Add(drag, &OwnDrag::EndDrag, layout.hint);
  return drag;
}

Node& AddImageHint(const LevelFrame& frame, int index, Vec2 place, bool objectOn, bool imageOn) {
  auto& hints = frame.manager.hints;
  if (static_cast<int>(hints.size()) <= index) hints.resize(index + 1);
  Node& hint =
      frame.hints.Sprite(fmt::format("Hint{}", index), "general_hospital/pointer").At(place);
  hint.SetActive(objectOn);
  hint.image().SetEnabled(imageOn);
  kit::Spin(hint, 6);
  hints[index] = hint;
  return hint;
}

SyringeParts AddSyringeParts(Node& syringe, Vec2 cup) {
  // The fill hangs from the barrel's top, by the nozzle, and grows down as the stopper is drawn.
  Node& fill = syringe.Sprite("Dirt", "general_hospital/syringe_fill").At(0, 16).Scaled(1, 0);
  Node& plunger = syringe.Sprite("Plunger", "general_hospital/plunger").At(0, -40);
  plunger.WithHitArea({160, 130}, {0, -80}).Pointer();  // round its thumb rest
  plunger.image().takesPointer = false;
  syringe.Sprite("Glass", "general_hospital/syringe_glass");
  Node& pull = kit::HintHand(syringe, "PullHint").Hidden();
  pull.Add<PullHintBelow>();
  syringe.Sprite("Squirt", "general_hospital/syringe_squirt").At(0, 50).image().SetEnabled(false);
  // A hand carries it by its barrel, below the nozzle, so that its working end shows.
  syringe.Add<HandPose>().grip = {0, -10};
  // Under the syringe, so that its nozzle is seen over the cup's mouth as it empties.
  Node& pusCup = syringe.Parent()->Sprite("PusCup", "general_hospital/pus_cup").At(cup);
  pusCup.SetSiblingIndex(syringe.SiblingIndex());
  auto& shown = pusCup.Add<PusCup>();
  shown.syringe = syringe;
  shown.pool = pusCup.Sprite("Pool", "general_hospital/pus_cup_pool").At(PusCup::kMouth).Scaled(0);
  return {fill, plunger, pull, pusCup};
}

namespace {

class WindingRoll final : public Component {
 public:
  Ref<Node> wrap;
  WindingRollLayout layout;
  Ref<Node> homeTray;

  void OnLateUpdate() override {
    if (home_) return;
    const Vec3 scale = wrap->LocalScale();
    const float grown = layout.along.x != 0 ? scale.x : scale.y;
    if (grown >= layout.full * 0.95f) wound_ = true;
    if (wound_ && homeTray) {
      // What is left of the roll goes back into its tile, and leaves with the tray.
      home_ = true;
      node().SetParent(*homeTray);
      node().SetLocalRotation({0, 0, 0});
      MoveTo(node(), Vec3(layout.homeSlot), {.time = 0.5f, .ease = Ease::InOutSine, .local = true});
      ScaleTo(node(), Uniform(layout.homeScale), {.time = 0.5f, .local = true});
      return;
    }
    const bool rolling = !wound_ && grown > 0.02f;
    node().image().SetEnabled(rolling);
    // The wrap shows once it is a band a child reads as bandage, not a thin stick across the limb.
    constexpr float kBand = 0.12f;
    wrap->image().SetEnabled(wound_ || grown >= kBand * layout.full);
    if (!rolling) return;
    const float degrees = wrap->LocalRotation().z;
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const float x = layout.along.x * layout.reach * grown;
    const float y = layout.along.y * layout.reach * grown;
    const Vec3 middle = wrap->LocalPosition();
    node().SetLocalPosition({middle.x + x * std::cos(turn) - y * std::sin(turn),
                             middle.y + x * std::sin(turn) + y * std::cos(turn), middle.z});
    node().SetLocalRotation({0, 0, degrees + layout.turn});
  }

 private:
  bool wound_ = false;
  bool home_ = false;
};

}  // namespace

Node& AddWindingRoll(Node& body, Node& wrap, const WindingRollLayout& layout, Node* homeTray) {
  Node& roll = body.Sprite("WindingRoll", "general_hospital/bandage_roll").Scaled(layout.scale);
  roll.image().SetEnabled(false);
  auto& winding = roll.Add<WindingRoll>();
  winding.wrap = wrap;
  winding.layout = layout;
  if (homeTray) winding.homeTray = *homeTray;
  return roll;
}

Particles& AddSparkle(Node& parent) { return kit::SparkleBurst(parent, "Sparkle"); }

}  // namespace general_hospital
