#include "foot/surgeries/common/tool_building.h"
#include "foot/surgeries/surgery3/bone_tools.h"
#include "foot/surgeries/surgery3/closing_tools.h"
#include "foot/surgeries/surgery3/incision.h"
#include "foot/surgeries/surgery3/scenes/surgery3_scenes.h"
#include "kit/kit.h"

namespace foot {
namespace {

Picture Art(std::string_view name) { return fmt::format("foot/level3/{}", name); }

// Keeps a picture the size of the wound, as its two pictures open and close.
class SizedAsTheWound final : public Component {
 public:
  Ref<Image> wound;

 private:
  void OnLateUpdate() override { node().image().SetSize(wound->Size()); }
};

// Keeps a narrow wound as long as the cut it opens, growing to its full height as it widens, so
// that no thin sliver of it runs past the cut's ends.
class AsLongAsTheCutWhileNarrow final : public Component {
 public:
  float cutShare = 1;  // the cut's length over the wound's full height

 private:
  void OnUpdate() override {
    const float width = node().image().Size().x;
    const float share = std::min(1.f, cutShare + (1 - cutShare) * width / 200);
    node().SetLocalScale({1, share, 1});
  }
};

// The sore place that the x-ray showed fades as the wound opens over it, so that neither its bump
// nor its pain lines are seen beside the narrow slit; the foot closes well.
class SoreUntilOpened final : public Component {
 public:
  Ref<Image> wound;

 private:
  void OnUpdate() override {
    node().image().color.a = std::clamp(1 - wound->Size().x / 90, 0.f, 1.f);
    if (wound->Size().x >= 90) node().SetActive(false);
  }
};

// The glue, once laid, sets into a band round the mended bone as the wet glue fades.
class GlueSetting final : public Component {
 public:
  Ref<Image> wet;

 private:
  void OnUpdate() override {
    const bool laid = wet->node().LocalScale().x >= 0.99f;
    node().image().color = Color{1, 1, 1, laid ? 1 - wet->ShownAlpha() : 0};
  }
};

// The plate's holes are marked once the screws' basin has come up with them, so that no ring asks
// for a screw that is not there yet.
class HolesMarkedOnceTheScrewsAreUp final : public Component {
 public:
  Ref<Node> tray;
  std::array<Ref<Node>, 5> holes;

 private:
  void OnUpdate() override {
    if (marked_ || std::abs(tray->LocalPosition().y - kTrayPlace.y) > 10) return;
    for (const Ref<Node>& hole : holes) hole->ChildAt(0).SetActive(true);
    marked_ = true;
  }

  bool marked_ = false;
};

// While a tool that works on one target after another rests in its basin, between its uses, its
// next target is ringed, as the screws' next hole is, so that the child sees where it goes next.
class RingsTheNextWhileWaiting final : public Component {
 public:
  Ref<SurgeryTool> tool;
  Ref<Node> tray;
  std::function<void()> ring;

 private:
  void OnLateUpdate() override {
    const Vec3 off = tool->node().LocalPosition() - tool->FinalPos;
    const bool resting = !tool->IsHeld() && tool->node().Parent() == tray.get() &&
                         std::abs(off.x) + std::abs(off.y) < 1;
    if (resting && std::abs(tray->LocalPosition().y - kTrayPlace.y) < 10) ring();
  }
};

// Places on the canvas. The cut runs down the foot under its second toe, over the long bone that
// the x-ray showed broken, as near its place as the sole leaves room for the opening.
constexpr float kLongBoneX = -30;
constexpr Vec2 kCutTop{kLongBoneX, 340};
constexpr float kCutLength = 448;  // 112 moves of 4
constexpr Vec2 kCutMiddle{kCutTop.x, kCutTop.y - kCutLength / 2};
constexpr Vec2 kWound = kWoundOpen;
constexpr Vec2 kCrack{kLongBoneX, 180};
constexpr Vec2 kBone{kLongBoneX, 50};
// The plate's middle on the bone, over the mended break, which its windows show.
constexpr Vec2 kPlate{kLongBoneX, 160};
// Poses that the tools fix, and the parents placed to suit them.
constexpr Vec2 kKnifeInLine{-88, -100};
constexpr Vec2 kForcepsMiddle{58, 83};  // between the two placed forceps, in the cut's parent
constexpr Vec2 kTubeOnCrack{144, 57};
constexpr Vec2 kNozzle{-214, -107};
constexpr Vec2 kPlateOnBone{9, -54};
constexpr float kPlateTurn = 8.4f;
Vec2 Rotate(Vec2 v, float degrees) {
  const float a = glm::radians(degrees);
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
constexpr std::array<Vec2, 5> kDrillPoses{
    {{56, -10}, {-81, -56}, {-36, -117}, {77, -65}, {87, -216}}};
constexpr Vec2 kDrillCentre{20.6f, -92.8f};
// The drill works in a frame turned and shrunk so that its five poses stand it nearly upright, its
// bit on a hole of the plate, the holes in two rows along the bone and one below them.
constexpr float kDrillFrameTurn = -25;
constexpr float kDrillFrameScale = 0.8f;
// Where a drill pose puts the bit, on the canvas.
Vec2 OnDrillFrame(Vec2 pose) {
  return kPlate + Rotate((pose - kDrillCentre) * kDrillFrameScale, kDrillFrameTurn);
}
// The holes from the lowest up, the order in which a tool brought up from the basin meets them, and
// so the order in which their rings show.
constexpr std::array<int, 5> kHolesBottomUp{4, 3, 2, 0, 1};
constexpr Vec2 kStaplerOnStitch{48, -4};
// Where it hurts, as the x-ray showed, over the break.
constexpr Vec2 kSore{-55, 250};

struct Bone {
  Node& cut;
  Node& cutTarget;
  Node& guide;
  Opening opening;
  Node& crack;
  Node& brokenBone;
  Node& boneTarget;
  Node& tubeParent;
  Node& drillParent;
  Node& drillOnTop;
  std::array<Ref<Node>, 5> screws;
  std::array<Ref<Node>, 8> stitches;
  Node& hints;
};

Bone AddBone(LevelFrame& frame) {
  Node& stage = frame.stage;
  Image& flesh = stage.Sprite("OpenBody", Art("wound_inside")).At(kCutMiddle).image();
  flesh.SetSize({0, kWound.y});
  Node& mask = stage.Sprite("ForMask", Art("wound_rim")).At(kCutMiddle);
  mask.image().SetSize({0, kWound.y});
  mask.Add<RectMask>(Vec2{0, kWound.y});
  // What lies inside keeps its size as the wound's pictures are sized; it shows once the wound is
  // wide open, and the closing hole covers it.
  Node& inside = mask.Child("Inside");
  inside.Add<CanvasGroup>(0.f);
  inside.Add<AlphaTweener>(0.f, 1.f, TweenerOptions{.time = kInsideFadeSeconds, .enabled = false});
  // Short enough to end inside the opening, above and below, and as wide as the plate laid on it.
  constexpr float kBoneWidth = 1.3f;
  inside.Sprite("BoneInside", Art("bone")).At(kBone - kCutMiddle).Scaled(kBoneWidth, 1);
  for (Node* wound : {&flesh.node(), &mask}) {
    wound->Add<AsLongAsTheCutWhileNarrow>().cutShare = kCutLength / kWound.y;
  }
  Node& crack = AddTarget(inside, "Crack", Art("crack"), kCrack - kCutMiddle, "Crack", {120, 70})
                    .Scaled(kBoneWidth, 1);
  Node& broken = inside.Sprite("BrokenBone", Art("bone_piece"))
                     .At(kCrack - kCutMiddle + Vec2{0, 60})
                     .Turned(-18)
                     .Scaled(kBoneWidth, 1);
  broken.Add<RotationTweener>(
      Vec3{0, 0, -18}, Vec3{0, 0, 0},
      TweenerOptions{.time = 0.3f, .ease = Ease::OutBack, .enabled = false});
  broken.WithHitArea({160, 160});
  // The glue, set where the bone was mended.
  Node& glueSet =
      inside.Sprite("GlueSet", Art("glue_set")).At(kCrack - kCutMiddle).Scaled(kBoneWidth, 1);
  glueSet.image().color = Color{1, 1, 1, 0};
  // Turned against the plate's own turn on it, so that the plate lies straight along the bone.
  Node& boneParent = inside.Child("BoneParent")
                         .At(kPlate - kCutMiddle - Rotate(kPlateOnBone, -kPlateTurn))
                         .Turned(-kPlateTurn);
  Node& boneTarget = AddTarget(boneParent, "Bone", {}, kPlateOnBone, "Bone", {120, 200});
  // Inside the body, so that the screws are covered when the wound closes.
  Node& drillParent = inside.Child("DrillParent")
                          .At(OnDrillFrame({0, 0}) - kCutMiddle)
                          .Turned(kDrillFrameTurn)
                          .Scaled(kDrillFrameScale);
  std::array<Ref<Node>, 5> screws;
  for (int i = 0; i < 5; ++i) {
    Node& spot = AddTarget(drillParent, fmt::format("Screw ({})", i + 1), Art("screw_head"),
                           kDrillPoses[i], "Screw", {44, 44});
    spot.image().SetEnabled(false);
    // Set in its hole, a screw stands up out of it, nearer and larger, until the drill drives it
    // down flush.
    spot.SetLocalScale({1.3f, 1.3f, 1});
    spot.Add<ScaleTweener>(Vec3{1.3f, 1.3f, 1}, Vec3{1, 1, 1},
                           TweenerOptions{.time = 1.2f, .enabled = false});
    spot.Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, 720},
                              TweenerOptions{.time = 1.5f, .enabled = false});
    screws[i] = spot;
  }
  // The skin round the opening, and its lips, over what lies inside.
  for (const char* layer : {"wound_skin", "wound_rim"}) {
    Node& over = mask.Sprite(layer, Art(layer));
    over.image().SetSize({0, kWound.y});
    over.Add<SizedAsTheWound>().wound = mask.image();
  }
  // Each hole's ring, shown once the plate is on.
  for (const Ref<Node>& spot : screws) RingHint(*spot, {0, 0}, 40);
  // Where the drill works, over the wound and not clipped by it.
  Node& drillOnTop = stage.Child("DrillOnTop")
                         .At(OnDrillFrame({0, 0}))
                         .Turned(kDrillFrameTurn)
                         .Scaled(kDrillFrameScale);
  Node& cutParent = stage.Child("CutParent").At(kCutMiddle - kForcepsMiddle);
  Node& cutTarget = AddTarget(cutParent, "Cut", {}, kForcepsMiddle, "Cut", {120, 400});
  Node& cut = stage.Sprite("CutLine", Art("cut_line")).At(kCutMiddle);
  cut.image().fill = Fill::FromTop;
  cut.image().SetFillAmount(0);
  // Under the wound, which hides the line while it is open; the stitches show once it closes.
  cut.SetSiblingIndex(flesh.node().SiblingIndex());
  Node& guide =
      stage.Sprite("GuideLine", Art("guide_line")).At(kCutTop - kKnifeInLine).Tagged("GuideLine");
  guide.BoxTrigger({90, 460}, kKnifeInLine + Vec2{0, -kCutLength / 2});
  std::array<Ref<Node>, 8> stitches;
  for (int i = 0; i < 8; ++i) {
    Node& spot = stage.Child(fmt::format("StitchSpot{}", i + 1))
                     .At(kCutTop.x, kCutTop.y - 30 - static_cast<float>(i) * 55)
                     .Tagged("CutClose");
    spot.BoxTrigger({60, 40});
    if (i > 0) spot.Require<Collider>().SetEnabled(false);
    stitches[i] = spot;
  }
  Node& tubeParent = stage.Child("TubeParent").At(kCrack - kNozzle - kTubeOnCrack);
  return {.cut = cut,
          .cutTarget = cutTarget,
          .guide = guide,
          .opening = {.OpenBody = flesh, .ForMask = mask, .inside = inside},
          .crack = crack,
          .brokenBone = broken,
          .boneTarget = boneTarget,
          .tubeParent = tubeParent,
          .drillParent = drillParent,
          .drillOnTop = drillOnTop,
          .screws = screws,
          .stitches = stitches,
          .hints = stage.Child("Hints")};
}

Node& InHand(SurgeryTool& tool, const Picture& picture) {
  Node& held = tool.node().Sprite("InHand", picture).Hidden();
  held.SetSiblingIndex(0);
  tool.inHand = held;
  return held;
}

}  // namespace

void BuildBoneSurgery(Scene& scene) {
  LevelFrame frame = AddLevelFrame(scene, 3);
  AddRoom(frame);
  frame.stage.Sprite("Foot", "foot/level1/foot").At(0, 100);
  AddBlanket(frame);
  // The patient sleeps through the operation, and feels nothing of it: he wakes up smiling once
  // the last staple is in.
  FallAsleep(frame, AddPatientPortrait(frame));
  Bone bone = AddBone(frame);
  Node& sore = frame.stage.Sprite("Sore", Art("sore")).At(kSore);
  sore.SetSiblingIndex(bone.opening.OpenBody->node().SiblingIndex());
  sore.Add<SoreUntilOpened>().wound = bone.opening.OpenBody;

  auto& knife = AddTool<G3KnifeScript>(frame, "Knife", Art("knife"),
                                       {.trigger = {50, 50},
                                        .grip = {200, 300},
                                        .gripCentre = {0, 150},
                                        .lyingTurn = -80,
                                        .liesAt = {-160, 5}},
                                       true);
  auto& forceps =
      AddTool<G3ForcepScript>(frame, "Forceps", Art("forceps"),
                              {.trigger = {10, 10}, .grip = {220, 300}, .gripCentre = {0, 100}});
  // It lies flatter in the basin than it is held, so that its nozzle shows over the basin's rim.
  auto& tube = AddTool<G3TubeScript>(frame, "Tube", "foot/level1/tube_closed",
                                     {.trigger = {50, 50},
                                      .tip = kNozzle,
                                      .grip = {320, 240},
                                      .gripCentre = {-90, -40},
                                      .lyingTurn = -24,
                                      .liesAt = {-14, 14}});
  // In the basin it lies on its side, whole above the rim; it is taken up the way it goes on.
  auto& plate = AddTool<G3PlateScript>(frame, "BonePlate", Art("plate_in_basin"),
                                       {.trigger = {90, 90}, .grip = {220, 280}});
  auto& screw = AddTool<G3ScrewScript>(frame, "ScrewTool", Art("screw"),
                                       {.trigger = {16, 16},
                                        .grip = {200, 260},
                                        .gripCentre = {0, 80},
                                        .lyingTurn = -80,
                                        .liesAt = {-120, 5},
                                        .restSize = 1.8f});
  auto& drill =
      AddTool<G3DrillScript>(frame, "Drill", Art("drill_lying"),
                             {.trigger = {40, 40}, .grip = {240, 300}, .gripCentre = {40, 120}});
  auto& stapler = AddTool<G3StaplerScript>(
      frame, "Stapler", Art("stapler"),
      {.trigger = {50, 50}, .tip = -kStaplerOnStitch, .grip = {300, 220}, .gripCentre = {60, 0}});

  // The incision.
  auto& line = bone.guide.Add<G3GuideLineScript>();
  knife.guideLine = line;
  knife.cutHint = kit::HintArrow(bone.hints, -90, "CutDown")
                      .At(kCutMiddle + Vec2{110, 0})
                      .Scaled(1.5f)
                      .Hidden();
  Node& blade = InHand(knife, Art("knife"));
  auto& cutting = blade.Add<G3KnifeDragOnCut>();
  cutting.cut = bone.cut.image();
  cutting.knife = knife.node();
  cutting.FinalPos = knife.FinalPos;
  cutting.forceps = forceps.node();
  cutting.hint = knife.cutHint;
  cutting.guideLine = bone.guide.image();
  cutting.gameManager = frame.gameManager;
  cutting.toolController = frame.toolController;
  blade.WithHitArea({200, 300}, {0, 120});
  blade.Pointer().onBeginDrag.Add(cutting, &G3KnifeDragOnCut::BeginDrag);
  blade.Pointer().onDrag.Add(cutting, &G3KnifeDragOnCut::Drag);

  // Opening the wound.
  forceps.node().Require<Collider>().SetEnabled(false);
  for (int i = 0; i < 2; ++i) {
    Node& held = forceps.node().Sprite(fmt::format("Forcep{}", i + 1), Art("forceps")).Hidden();
    held.BoxTrigger({50, 50});
    (i == 0 ? forceps.forcep1InHand : forceps.forcep2InHand) = held;
    forceps.hint[i] = RingHint(bone.hints, kCutMiddle + Vec2{i == 0 ? -45.f : 45.f, 0}, 60);
  }
  forceps.opening = bone.opening;
  forceps.tube = tube.node();

  InHand(tube, "foot/level1/tube_open");
  tube.foot = bone.tubeParent;
  tube.tray = frame.tray;
  tube.node().Add<PositionTweener>(Vec3(kTubeOnCrack), Vec3(kTubeOnCrack + Vec2{-30, -12}),
                                   TweenerOptions{.time = 1, .enabled = false});
  Node& glue = bone.crack.Sprite("Glue", Art("glue")).Scaled(0, 1);
  frame.stage.Descendant("GlueSet")->Add<GlueSetting>().wet = glue.image();
  glue.Add<ScaleTweener>(Vec3{0, 1, 1}, Vec3{1, 1, 1}, TweenerOptions{.time = 1, .enabled = false});
  tube.tube = glue.image();
  tube.crack = bone.crack.image();
  tube.brokenBone = bone.brokenBone;
  tube.hints = {RingHint(bone.hints, kCrack, 90)};
  tube.hintOnBrokenBone = TapHint(bone.hints, kCrack + Vec2{70, 40});
  bone.brokenBone.Pointer().onClick.Add(tube, &G3TubeScript::BoneClick);
  tube.plate = plate.node();

  InHand(plate, Art("plate"));
  plate.hints = {RingHint(bone.hints, kPlate, 130)};
  plate.screw = screw.node();

  // Screws, drill and closing.
  // A hole's ring goes once its screw is in.
  const auto holeRing = [&](int hole) -> Ref<Node> {
    Node& ring = RingHint(bone.hints, OnDrillFrame(kDrillPoses[hole]), 40);
    ring.Add<HintOfTarget>().target = bone.screws[hole];
    return ring;
  };
  for (int hole : kHolesBottomUp) screw.hints.push_back(holeRing(hole));
  // The plate shows the holes' rings in this order, which is the order they are drawn in.
  for (int i = 0; i < 5; ++i) screw.screwColliders[i] = bone.screws[kHolesBottomUp[i]];
  auto& marks = screw.node().Add<HolesMarkedOnceTheScrewsAreUp>();
  marks.tray = frame.tray;
  marks.holes = screw.screwColliders;
  screw.drillMachine = drill.node();
  Node& spinning = InHand(drill, Art("drill_1"));
  (void)spinning;
  drill.drills = {Art("drill_1"), Art("drill_2")};
  drill.drivenScrew = Art("screw_head_in");
  drill.lyingPicture = Art("drill_lying");
  drill.foot = bone.drillOnTop;
  drill.tray = frame.tray;
  drill.opening = bone.opening;
  drill.forcep1InHand = forceps.forcep1InHand;
  drill.forcep2InHand = forceps.forcep2InHand;
  for (int hole : kHolesBottomUp) drill.hints.push_back(holeRing(hole));
  drill.stapler = stapler.node();
  auto& nextScrew = drill.node().Add<RingsTheNextWhileWaiting>();
  nextScrew.tool = drill;
  nextScrew.tray = frame.tray;
  nextScrew.ring = [&drill] { HintController::HintEnable(drill.hints); };

  Node& staplerHeld = InHand(stapler, Art("stapler_hand"));
  staplerHeld.Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, 6},
                                   TweenerOptions{.time = 0.2f, .enabled = false});
  stapler.moveableStapler = staplerHeld.Sprite("Jaw", Art("stapler_jaw"));
  stapler.moveableStapler->Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, -10},
                                                TweenerOptions{.time = 0.2f, .enabled = false});
  stapler.tray = frame.tray;
  stapler.stitches = bone.stitches;
  for (const Ref<Node>& spot : bone.stitches)
    stapler.stitchHints.push_back(RingHint(bone.hints, spot->LocalPosition(), 40));
  stapler.cut = bone.cut.image();
  for (int i = 0; i < 8; ++i) stapler.stitchSprite[i] = Art(fmt::format("cut_stitched_{}", i + 1));
  stapler.levelCompletePopup = frame.popup;
  auto& nextStaple = stapler.node().Add<RingsTheNextWhileWaiting>();
  nextStaple.tool = stapler;
  nextStaple.tray = frame.tray;
  // The next spot once it is open to the stapler, not the one it has just stapled.
  nextStaple.ring = [&stapler] {
    const int next = stapler.count;
    if (next >= 8) return;
    const auto* spot = stapler.stitches[next]->Get<Collider>();
    if (spot && spot->IsEnabled()) HintController::HintEnable(stapler.stitchHints[next]);
  };
}

}  // namespace foot
