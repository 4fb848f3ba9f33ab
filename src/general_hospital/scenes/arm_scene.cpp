#include "general_hospital/scenes/arm_scene.h"

#include "general_hospital/arm/arm_places.h"
#include "general_hospital/arm/arm_steps.h"
#include "general_hospital/narration.h"
#include "general_hospital/scenes/level_frame.h"
#include "general_hospital/scenes/ward.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

using arm::kBoils;
using arm::kCut;
using arm::kThorns;
using arm::OnCanvas;
static_assert(arm::kTrayOnCanvas == kTrayPlace);

// The dish, drawn a little smaller, stands on the cabinet left of the glass on it, within the
// screen.
constexpr float kDishScale = 0.75f;
constexpr float kDishHeight = 456;
const Vec3 kSideTrayIn{180, -322 - kDishScale* kDishHeight, 0};
const Vec3 kSideTrayOut{620, kSideTrayIn.y, 0};

std::string Art(std::string_view name) { return fmt::format("general_hospital/arm/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

struct ArmParts {
  std::array<Ref<Node>, 5> boils, wounds;
  Node& cut;
  Node& blood;
  Node& ointment;
  Node& wrap;
};

ArmParts AddArm(const LevelFrame& frame) {
  // Everything on the arm is in its own frame, drawn smaller round her wrist.
  Node& body = frame.body.At(arm::kFramePlace).Scaled(arm::kScale);
  ArmParts parts{.cut = body.Sprite("Cut", Art("cut")).At(kCut).BoxTrigger({90, 70}),
                 .blood = body.Sprite("Blood", Art("blood")).At(kCut).BoxTrigger({120, 80}),
                 .ointment = body.Sprite("Ointment", Art("ointment")).At(kCut),
                 // On the arm's middle line, a little up from the cut, laid along the arm, so that
                 // it goes round the arm from one edge to the other. No wider than a line until it
                 // is wound on along the arm.
                 .wrap = body.Sprite("Wrap", Art("wrap"))
                             .At(kCut + Vec2{-17, 17})
                             .Turned(45)
                             .Scaled(0, arm::kWrapAcross)};
  // Hidden until the bottle pours it.
  parts.ointment.Require<Image>().CrossFadeAlpha(0, 0);
  // Along the arm, its axis across it.
  AddWindingRoll(body, parts.wrap,
                 {.along = {1, 0}, .reach = 100, .full = 0.9f, .turn = 90, .scale = 0.55f},
                 &frame.tray);
  for (int i = 0; i < 5; ++i) {
    parts.boils[i] =
        body.Sprite(fmt::format("Phora{}", i + 1), Art("boil")).At(kBoils[i]).BoxTrigger({60, 60});
    parts.wounds[i] = body.Sprite(fmt::format("SteelInjury{}", i + 1), Art("steel_wound"))
                          .At(kThorns[i])
                          .BoxTrigger({56, 56});
    parts.wounds[i]->Sprite("Dot", Art("steel_wound_dot"));
    body.Sprite(fmt::format("Steel{}", i + 1), Art("steel")).At(kThorns[i]).BoxTrigger({50, 50});
  }
  return parts;
}

void AddSyringe(const LevelFrame& frame, const ArmParts& arm) {
  Node& tool = AddToolNode(frame, SyringeLayout("Injection", true));
  AddGrouped(frame, tool);
  auto& syringe = tool.Add<InjectionCollision>();
  for (int i = 0; i < 5; ++i) syringe.hints[i] = frame.manager.hints[26 + i];

  // Its pull hint comes from below, its fingertip on the thumb rest, as the hand that pulls it.
  // It empties into its cup on the sheet, left of the tray and below her fingertips.
  const auto [fill, plunger, pull, cup] = AddSyringeParts(tool, {-212, -46});
  syringe.hintToClick = pull;
  auto& pulling = plunger.Add<InjectionBackDrag>();
  pulling.dirt = fill;
  pulling.cup = cup;
  pulling.injectionBack = plunger;
  pulling.phoras = arm.boils;
  pulling.hintToClick = pull;
  pulling.injection = tool;
  pulling.phora = frame.body.Child("DrainedSparkle").At(-100, 0);
  pulling._InjectionCollision = syringe;
  pulling.particle = AddSparkle(frame.sparkles);
  PointerEvents& pointer = plunger.Pointer();
  pointer.onBeginDrag.Add(pulling, &InjectionBackDrag::BeginDrag);
  pointer.onDrag.Add(pulling, &InjectionBackDrag::Drag);
  frame.manager.injection = tool;
}

// The tools that are thin in their tile stand in its middle, two thirds of its height.
const Vec3 kTileMiddle{0, 28, 0};

ArmTweezerCollsion& AddTweezer(const LevelFrame& frame) {
  ToolLayout layout = TweezerLayout("ArmTweezer");
  layout.slot = kTileMiddle;
  layout.restScale = 0.62f;
  Node& tool = AddToolNode(frame, layout);
  AddGrouped(frame, tool);
  auto& step = tool.Add<ArmTweezerCollsion>();
  step.closeTweezer = Tool("tweezer_splinter");  // the thorn shows in its tips
  for (int i = 0; i < 5; ++i) step.hints[i] = frame.manager.hints[31 + i];
  frame.manager.tweezer = tool;
  return step;
}

void AddSteelTray(const LevelFrame& frame, ArmTweezerCollsion& tweezer) {
  // It slides in onto the cabinet at the first pick and stands there with its thorns from then on.
  Node& tray = AddSideTray(frame, {.dish = Art("side_tray"),
                                   .in = kSideTrayIn,
                                   .out = kSideTrayOut,
                                   .dishHeight = kDishHeight,
                                   .slideSeconds = 0.6f,
                                   .staysOnceIn = true});
  tray.Scaled(kDishScale);
  // Under the tools, so that the tweezers are seen in front of the dish as they lay a thorn in it
  // and leave it.
  tray.SetSiblingIndex(frame.tray.SiblingIndex());
  auto& step = tray.Add<ArmSideTrayCollision>();
  for (int i = 0; i < 5; ++i) {
    Node& laid = tray.Sprite(fmt::format("OnTray{}", i + 1), Art("steel"))
                     .At(-62 + i * 31, 456 + (i % 2) * 12);  // all five inside its rim
    laid.image().SetEnabled(false);
    step.nails[i] = laid;
  }
  step.openTweezer = Tool("tweezer");
  step.doneAt = frame.body.Child("PickedSparkle").At(kThorns[1]);
  step.particle = AddSparkle(frame.sparkles);
  tweezer.sideTray = tray;
}

// The pad is drawn big enough to fill its tile while it rests there at half size, and at a real
// pad's size in the hand, so that the pricks it dabs show round it.
class PadSizedByPlace final : public Component {
 public:
  Picture inTile, inHand;

  void OnLateUpdate() override {
    constexpr float kRestingAtMost = 0.75f;  // its scale, pulse and all
    const bool resting = std::abs(node().LocalScale().y) < kRestingAtMost;
    Image& image = node().image();
    const Picture& wanted = resting ? inTile : inHand;
    if (image.picture == wanted) return;
    image.picture = wanted;
    image.SetNativeSize();
  }
};

void AddCotton(const LevelFrame& frame, const ArmParts& arm) {
  Node& tool = AddToolNode(frame, {.name = "ArmCotton", .picture = Art("cotton_pad")});
  auto& sized = tool.Add<PadSizedByPlace>();
  sized.inTile = Art("cotton_pad");
  sized.inHand = Art("cotton_pad_hand");
  AddGrouped(frame, tool);
  HoldAtMiddle(tool);
  auto& step = tool.Add<ArmCottonInjuryCollision>();
  step.injuries = arm.wounds;
  step.dirtyCotton = AddDirtLayer(tool, Art("cotton_pad_red"));
  step.injury = frame.body.Child("CleanSparkle").At(0, 50);
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.cotton = tool;
  frame.manager.fingerCotton = tool;
}

void AddTissue(const LevelFrame& frame, const ArmParts& arm) {
  Node& tool = AddToolNode(frame, {.name = "Tissue1", .picture = Tool("tissue")});
  AddDragged(frame, tool, 36);
  HoldAtMiddle(tool);
  auto& step = tool.Add<ArmTissueCollision>();
  step.dirtyTissue = AddDirtLayer(tool, Tool("tissue_dirt"));
  step.blood = arm.blood;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tissue = tool;
}

// A child that keeps upright on the screen as its parent turns.
class StaysUpright final : public Component {
 public:
  void OnLateUpdate() override {
    node().SetLocalRotation({0, 0, -node().Parent()->LocalRotation().z});
  }
};

// What the bottle pours: a close stream of round, shining beads of liquid.
ParticleStyle PouredStream() {
  ParticleStyle stream = AntisepticDrops(2, {0.5f, 0.7f}, {140, 170}, {100, 180});
  stream.pictures = {Art("antiseptic_bead")};
  stream.rate = 70;
  stream.scale = {0.55f, 0.8f};
  return stream;
}

void AddAntiseptic(const LevelFrame& frame, const ArmParts& arm) {
  Node& bottle = AddBottle(frame, "ArmBottle", kTileMiddle);
  constexpr float kInTile = 0.56f;
  bottle.SetLocalScale(Uniform(kInTile));
  auto& pulse = bottle.Require<ScaleTweener>();
  pulse.from = Uniform(kInTile);
  pulse.to = Uniform(kInTile * 1.1f);
  // Held by its base, the hand below and right of it, off the spout as it pours mouth-down.
  bottle.Add<HandPose>().grip = {0, -70};
  AddOwnDrag(frame, bottle, {.held = 0.8f, .released = kInTile, .slot = kTileMiddle, .hint = 37});
  auto& pour = bottle.Add<ArmAntisepticCollision>();
  pour.treatedLook = Art("cut_treated");
  AddPouring(frame, bottle, pour, arm.ointment, PouredStream());
  // Its lid flipped back on its hinge, off the spout, and a short stream from the spout that
  // hangs straight down onto the cut however the bottle is tipped.
  pour.cap->image().picture = Art("bottle_cap_flipped");
  // A round label whose red cross stays upright however the bottle is tipped, never an X.
  bottle.image().picture = Art("bottle_round_label");
  bottle.Sprite("Cross", Art("bottle_cross")).At(0, -40).Add<StaysUpright>();
  pour.stream = bottle.Sprite("Stream", Art("antiseptic_stream"))
                    .At(0, 118)
                    .Turned(-arm::kBottleTurn)
                    .Hidden();
}

armBandageCollision& AddBandage(const LevelFrame& frame, const ArmParts& arm) {
  // Big enough to fill its tile.
  Node& tool =
      AddToolNode(frame, {.name = "Bandage", .picture = Tool("bandage_roll"), .restScale = 0.72f});
  AddDragged(frame, tool, 38);
  auto& step = tool.Add<armBandageCollision>();
  step.bandage = arm.wrap;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.bandage = tool;
  return step;
}

}  // namespace

void BuildArm(Scene& scene) {
  LevelFrame frame = BeginLevel(scene, 5, Art("patient"));
  // Her arm lies on the bed's sheet, the window behind her portrait, and the dish's cabinet by the
  // bed.
  Node& ward = AddWard(frame, {.bed = Vec2{0, 330},
                               .bedScale = 1.3f,
                               .window = Vec2{-170, 420},
                               .monitor = {},
                               .cabinet = Vec2{236, -356}});
  // Beside the bed, in front of its sheet, wide enough for the dish beside its glass, and clear of
  // the tray's tile.
  ward.Descendant("Cabinet")->Scaled(0.95f).BringToFront();
  // A hand holds whatever tool is carried, and puts each away in its tray when it is done.
  frame.handHoldsTool = true;
  // The lips' taller tray, so that the syringe's nozzle lies inside its rim.
  frame.tray.image().picture = Tool("lip_tray");
  const ArmParts arm = AddArm(frame);
  for (int i = 0; i < 5; ++i) {
    // On its boil, and gone once the syringe has drained it.
    Node& onBoil = AddImageHint(frame, 26 + i, OnCanvas(kBoils[i]), true, false);
    onBoil.SetParent(*arm.boils[i]);
    onBoil.SetLocalPosition({0, 0, 0});
    // Over a steel piece and then its wound, and gone with the wound.
    Node& hint = AddImageHint(frame, 31 + i, OnCanvas(kThorns[i]), false, true);
    hint.SetParent(*arm.wounds[i]);
    hint.SetLocalPosition({0, 0, 0});
  }
  AddHint(frame, 36, OnCanvas(kCut), 60);
  AddHint(frame, 37, OnCanvas(kCut), 50);
  AddHint(frame, 38, OnCanvas(kCut), 50);
  AddSyringe(frame, arm);
  AddSteelTray(frame, AddTweezer(frame));
  AddCotton(frame, arm);
  AddTissue(frame, arm);
  AddAntiseptic(frame, arm);
  armBandageCollision& bandage = AddBandage(frame, arm);
  EndLevel(frame,
           {.patient = "Ouch! Thorns!",
            .nurse = "Let's fix it!",
            .smilesAfter = PortraitMood::kWindingSeconds},
           bandage);
}

}  // namespace general_hospital
