#include "general_hospital/scenes/lip_scene.h"

#include "general_hospital/lip/lip_places.h"
#include "general_hospital/lip/lip_steps.h"
#include "general_hospital/narration.h"
#include "general_hospital/scenes/level_frame.h"
#include "general_hospital/scenes/ward.h"
#include "kit/kit.h"
#include "shell/popups/level_complete_popup.h"

namespace general_hospital {
namespace {

using lip::kBoil1;
using lip::kBoil2;
using lip::kBoil3;
using lip::kCut;
using lip::kDryBlood;
using lip::kHeadPlace;
using lip::kHeadScale;
using lip::kRedBlood;
using lip::OnHead;
static_assert(lip::kTrayOnCanvas == kTrayPlace);

// The tip of the spray's nozzle, tilted up by 20 degrees, in its tipped-forward picture: (41, 118)
// turned 35 degrees clockwise.
constexpr Vec2 kLipNozzle{101, 74};

std::string Art(std::string_view name) { return fmt::format("general_hospital/lip/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

struct LipParts {
  Node& head;
  Node& redBlood;
  Node& dryBlood;
  std::array<Ref<Node>, 3> boils;  // "Phora1" to "Phora3"
  Node& cut;
  Node& paste;
  std::array<Ref<Image>, 3> stitches;
};

// Her eyes in the close-up, which follow what is left on her as her portrait does: worried and
// sweating while much is left, only bothered once little is, screwed shut for a moment while a step
// hurts, eased for a moment after each step, and shut with joy once she is well, with her lips.
class LipFace final : public Component {
 public:
  Ref<Node> lips;

  // After this many steps only slight things are left on her.
  int slightAfterSteps = 3;

  void Hurt() {
    if (healed_) return;
    node().image().picture = Art("eyes_ouch");
    CancelCall(&LipFace::StillWrong);
    CallAfter(1.1f, &LipFace::StillWrong);
  }
  // As each step ends her brows ease for a moment, with no smile yet.
  void Relieved() {
    if (healed_) return;
    ++stepsDone_;
    // While her boils are still on her she stays worried, and only her lips ease for a moment.
    const bool boilsLeft = stepsDone_ < slightAfterSteps;
    node().image().picture = Art(boilsLeft ? "eyes_worried" : "eyes_calm");
    lips->image().picture = Art("lips_eased");
    CancelCall(&LipFace::StillWrong);
    CallAfter(kReliefSeconds, &LipFace::StillWrong);
  }
  // A calm smile first, then a laugh with her eyes shut, as her portrait does.
  void Healed() {
    healed_ = true;
    CancelCall(&LipFace::StillWrong);
    Smile();
  }

 private:
  void Smile() {
    node().image().picture = Art("eyes_calm");
    lips->image().picture = Art("lips_calm");
    CallAfter(PortraitMood::kLandingSeconds, &LipFace::Laugh);
  }
  // Her eyes laugh, but her lips stay shut in their smile, with the strips on them.
  void Laugh() {
    node().image().picture = Art("eyes_happy");
    lips->image().picture = Art("lips_calm");
  }
  void StillWrong() {
    const bool slight = stepsDone_ >= slightAfterSteps;
    node().image().picture = Art(slight ? "eyes_uneasy" : "eyes_worried");
    lips->image().picture = Art("lips");
  }
  static constexpr float kReliefSeconds = 1.4f;
  bool healed_ = false;
  int stepsDone_ = 0;
};

// Her lips and eyes, under all that is treated on them.
void AddFace(const LevelFrame& frame, Node& head, FinalStep& finalStep) {
  Node& lips = head.Sprite("Lips", Art("lips")).At(0, -195);
  // Her portrait's eyes, where they are on her head.
  Node& eyes = head.Sprite("Eyes", Art("eyes_worried")).At(0, -2);
  lips.SetSiblingIndex(0);
  eyes.SetSiblingIndex(0);
  auto& face = eyes.Add<LipFace>();
  face.lips = lips;
  frame.sounds.onHurt.Add(face, &LipFace::Hurt);
  frame.manager.onStepDone.Add(face, &LipFace::Relieved);
  finalStep.onHealed.Add(face, &LipFace::Healed);
}

LipParts AddLip(const LevelFrame& frame) {
  Node& body = frame.body.Child("Head").At(kHeadPlace).Scaled(kHeadScale);
  const std::array<Vec2, 3> boilPlaces{kBoil1, kBoil2, kBoil3};
  constexpr std::array<const char*, 3> kSores{"Chala1", "Chala3", "Chala2"};
  std::array<Ref<Node>, 3> boils;
  for (int i = 0; i < 3; ++i) {
    body.Sprite(kSores[i], Art("blister")).At(boilPlaces[i]).BoxTrigger({70, 70});
    boils[i] = body.Sprite(fmt::format("Phora{}", i + 1), Art("boil"))
                   .At(boilPlaces[i])
                   .BoxTrigger({60, 60});
  }
  // Small, so that the plaster carried to it is laid from over its middle, where it lands.
  Node& cut = body.Sprite("Cut", Art("cut")).At(kCut).Tagged("Tube").BoxTrigger({40, 30});
  std::array<Ref<Image>, 3> stitches;
  // Three short strips side by side across the cut, each upright on her lower lip only, so that her
  // lips and their corners show round them, laid beside the one before, so that every strip taken
  // from the box is seen.
  const std::array<Vec3, 3> kPlasters{{{-46, -2, 60}, {0, 0, 60}, {46, -2, 60}}};
  for (int i = 0; i < 3; ++i) {
    stitches[i] = cut.Sprite(fmt::format("Stitch{}", i + 1), Art("plaster"))
                      .At(kPlasters[i].x, kPlasters[i].y)
                      .Turned(kPlasters[i].z)
                      .Scaled(0.75f)
                      .image();
    stitches[i]->SetEnabled(false);
  }
  Node& paste = body.Sprite("Paste", Art("paste")).At(kCut).Scaled(0);
  Node& dryBlood = body.Sprite("DryBlood", Art("dry_blood")).At(kDryBlood).BoxTrigger({80, 50});
  Node& redBlood = body.Sprite("RedBlood", Art("red_blood")).At(kRedBlood).BoxTrigger({90, 60});
  return {body, redBlood, dryBlood, boils, cut, paste, stitches};
}

// A wipe fades with what it wipes, as its step says, but what is seen of it is a whole wipe over
// its own fading picture, and its soaked look comes over that, a little faster: it turns red as it
// works and is never seen through, from its first touch to its last.
class SoaksUp final : public Component {
 public:
  Ref<Node> soaked;

  void OnLateUpdate() override {
    constexpr float kFaster = 2.5f;
    SetAlpha(*soaked, std::min(1.f, kFaster * (1 - AlphaOf(node()))));
  }
};

void AddSoakedLook(Node& tool, const Picture& picture) {
  tool.Sprite("Whole", tool.image().picture);
  Node& soaked = tool.Sprite("Soaked", picture);
  SetAlpha(soaked, 0);
  tool.Add<SoaksUp>().soaked = soaked;
}

void AddCotton(const LevelFrame& frame, const LipParts& lip) {
  // Big enough to fill its tray and to cover the blood it wipes, its trigger still small.
  Node& tool = AddToolNode(frame, {.name = "LipCotton",
                                   .picture = Tool("cotton"),
                                   .trigger = {32, 32},
                                   .restScale = 0.7f,
                                   .first = true});
  auto& drag = AddDragged(frame, tool, 0);
  PointerEvents& pointer = tool.Pointer();
  pointer.onBeginDrag.Clear();
  pointer.onDrag.Clear();
  pointer.onEndDrag.Clear();
  pointer.onBeginDrag.Add(drag, &ItemsDrag::LipsCottonBeginDrag, 0);
  pointer.onDrag.Add(drag, &ItemsDrag::LipsCottonDrag);
  pointer.onEndDrag.Add(drag, &ItemsDrag::LipsCottonEndDrag, 0);
  AddSoakedLook(tool, Art("cotton_soaked"));
  auto& step = tool.Add<LipCottonCollision>();
  step.Cotton = tool;
  step.blood = lip.redBlood;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.cotton = tool;
}

void AddTissue(const LevelFrame& frame, const LipParts& lip) {
  Node& tool =
      AddToolNode(frame, {.name = "LipTissue", .picture = Tool("tissue"), .slot = {0, 26, 0}});
  AddOwnDrag(frame, tool, {.slot = {0, 26, 0}, .hint = 1});
  AddSoakedLook(tool, Art("gauze_soaked"));
  auto& step = tool.Add<LipTissueCollision>();
  step.tissue = tool;
  step.dryBlood = lip.dryBlood;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tissue = tool;
}

void AddSyringe(const LevelFrame& frame, const LipParts& lip) {
  Node& tool = AddToolNode(frame, SyringeLayout("LipInjection"));
  AddOwnDrag(frame, tool, {.held = 1, .released = 0.8f, .slot = {0, 50, 0}, .images = {2, 3, 4}});
  auto& syringe = tool.Add<LipInjectionCollision>();
  const std::array hints{frame.manager.hints[2], frame.manager.hints[3], frame.manager.hints[4]};
  syringe.hintsOnPhoray = hints;

  // Its pull hint comes from below, off her lips, whichever side of them the syringe works.
  // It empties into its cup on her blanket, left of the tray.
  const auto [fill, plunger, pull, cup] = AddSyringeParts(tool, {-196, 8});
  auto& pulling = plunger.Add<LipInjectionBackDrag>();
  pulling.dirt = fill;
  pulling.cup = cup;
  pulling.injectionBack = plunger;
  pulling.phora1 = lip.boils[0];
  pulling.phora2 = lip.boils[1];
  pulling.phora3 = lip.boils[2];
  pulling.hintToClick = pull;
  pulling.phora = lip.head.Child("DrainedSparkle").At(0, -195);
  pulling.injection = tool;
  pulling.hintsOnPhoray = hints;
  pulling._LipInjectionCollision = syringe;
  pulling.particle = AddSparkle(frame.sparkles);
  PointerEvents& pointer = plunger.Pointer();
  pointer.onBeginDrag.Add(pulling, &LipInjectionBackDrag::InjBackBeginDrag);
  pointer.onDrag.Add(pulling, &LipInjectionBackDrag::InjBackDrag);
  frame.manager.injection = tool;
}

void AddSpray(const LevelFrame& frame, const LipParts& lip) {
  ToolLayout layout = SprayLayout("LipSpray", {0, 39, 0});
  layout.picture = Tool("spray_lip");
  layout.tip = kLipNozzle;
  Node& tool = AddToolNode(frame, layout);
  // Held upright, tipped back as it works, so that its bottle hangs straight below the nozzle and
  // off her lips whichever sore it reaches.
  AddOwnDrag(frame, tool, {.slot = {0, 39, 0}, .images = {2, 3, 4}}).heldTurn = 35;
  auto& step = tool.Add<LipSprayCollision>();
  // From where it works, a hand's breadth beside and below each sore, the mist reaches it up along
  // the nozzle: the step tips the spray back by 35 degrees, and the jet rises 20 above that.
  Particles& jet = kit::Spray(tool, -15, "Jet");
  jet.style.duration = 0.5f;
  // A full cloud of mist that reaches the sore, not a wisp at the cap.
  jet.style.rate = 90;
  jet.style.speed = {300, 420};
  jet.style.life = {0.45f, 0.65f};
  jet.style.scale = {0.6f, 1.0f};
  jet.style.playOnEnable = false;
  jet.node().At(kLipNozzle);
  step.sprayParticle = jet;
  step.openSpray = Tool("spray_lip");
  step.closeSpray = Tool("spray_lip_on");
  step.phora = lip.head.Child("SoothedSparkle").At(0, -150);
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.spray = tool;
}

// The tube lies upright in its tray at its resting size, in its slot and on its way back to it, so
// that it fits its tile, and is the slanted tube that works everywhere else, whatever its step
// shows.
class TubeRests final : public Component {
 public:
  Picture resting, working;

  void OnLateUpdate() override {
    constexpr float kRestingAtMost = 0.6f;  // its scale, pulse and all
    const bool rests = std::abs(node().LocalScale().y) < kRestingAtMost;
    Image& image = node().image();
    if (rests && image.picture == working) image.picture = resting;
    if (!rests && image.picture == resting) image.picture = working;
  }

  static inline const Vec3 kSlot{0, 25, 0};
};

void AddTube(const LevelFrame& frame, const LipParts& lip) {
  Node& tool = AddToolNode(frame, TubeLayout("LipTube", TubeRests::kSlot));
  auto& rests = tool.Add<TubeRests>();
  rests.resting = Tool("knee_tube_rest");
  rests.working = Tool("knee_tube");
  tool.image().picture = rests.resting;  // as it first comes in
  // In the hand it is mirrored and turned, so that it comes at the cut from her cheek with its
  // body off her lips; it is held near its crimped end, so that the hand is off them too, and the
  // finger is on that grip.
  tool.Require<HitArea>().area = Rect::Around({-40, 50}, {260, 260});
  auto& drag = AddOwnDrag(frame, tool, {.held = 0.8f, .slot = {0, 25, 0}, .hint = 5});
  drag.heldMirrored = true;
  drag.heldTurn = -20;
  drag.pointerOffset = {-46, -27};
  auto& step = tool.Add<LipTubeCollision>();
  step.paste = lip.paste;
  step.cut = lip.cut;
  step.normalTube = Tool("knee_tube");
  step.squeezeTube = Tool("knee_tube_squeezed");
  step.soothedLook = Art("cut_soothed");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tube = tool;
}

LipNeedleCollision& AddNeedle(const LevelFrame& frame, const LipParts& lip) {
  Node& tool = AddFineNeedle(frame, "LipNeedle", {0, 25, 0});
  // Held by the plaster's end (the plaster is drawn round its tip, 45 above the node), so that
  // the hand that carries it is on it.
  tool.Require<HitArea>().area = Rect::Around({0, 20}, {140, 200});
  ShowStripsLeft(tool, lip.stitches, "strips_row_", "lip/plaster_held");
  // The hand holds the strip it lays by its lower end, pointing up at it from below, whole on the
  // screen.
  tool.Add<HandPose>().grip = {0, 26};
  AddOwnDrag(frame, tool, {.held = 1.5f, .released = 1, .slot = {0, 25, 0}, .hint = 6});
  auto& step = tool.Add<LipNeedleCollision>();
  step.stitches = lip.stitches;
  step.mendedLook = Art("cut_mended");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.stitch = tool;
  return step;
}

// The tray stays in view under the popup here: the popup's card stands a little higher, and the
// tray sinks and shrinks a little as it opens, so that the card's buttons lie over none of it.
void KeepTrayClearOfPopup(const LevelFrame& frame, shell::LevelCompletePopup& popup) {
  constexpr float kCardRaised = 40;
  for (Node* onCard : {popup._rewardButton->Parent(), frame.canvas.Descendant("Signature"),
                       frame.canvas.Descendant("Bursts")}) {
    onCard->SetLocalPosition(onCard->LocalPosition() + Vec3{0, kCardRaised, 0});
  }
  popup.onOpen.Add([tray = Ref(frame.tray)] {
    constexpr float kSeconds = 0.35f;
    MoveTo(*tray, {kTrayPlace.x, kTrayPlace.y - 36, 0}, {.time = kSeconds, .local = true});
    ScaleTo(*tray, Uniform(0.72f), {.time = kSeconds, .local = true});
  });
}

}  // namespace

void BuildLip(Scene& scene) {
  LevelFrame frame = BeginLevel(scene, 3, Art("patient"));
  // Her head on its pillow at the top of her bed, the ward's wall round it.
  AddWard(frame, {.bed = Vec2{0, 476}, .bedScale = 0.95f, .window = {}, .monitor = {}});
  frame.handHoldsTool = true;
  LeaveTrayInView(frame);
  frame.manager.trayLook->image().picture = Tool("lip_tray");
  const LipParts lip = AddLip(frame);
  AddHint(frame, 0, OnHead(kRedBlood));
  AddHint(frame, 1, OnHead(kDryBlood));
  AddImageHint(frame, 2, OnHead(kBoil1), true, false);
  AddImageHint(frame, 3, OnHead(kBoil3), true, false);
  AddImageHint(frame, 4, OnHead(kBoil2), true, false);
  AddHint(frame, 5, OnHead(kCut), 50);
  AddHint(frame, 6, OnHead(kCut), 50);
  AddCotton(frame, lip);
  AddTissue(frame, lip);
  AddSyringe(frame, lip);
  AddSpray(frame, lip);
  AddTube(frame, lip);
  LipNeedleCollision& needle = AddNeedle(frame, lip);
  AddFace(frame, lip.head, needle);
  // Her own face is in view, so no portrait of her sits beside it.
  EndLevel(frame, {.patient = "My lip hurts!", .nurse = "We'll fix it!", .faceInView = true},
           needle);
  KeepTrayClearOfPopup(frame, *needle.completePopup);
}

}  // namespace general_hospital
