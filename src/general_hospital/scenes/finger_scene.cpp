#include "general_hospital/scenes/finger_scene.h"

#include "general_hospital/finger/finger_steps.h"
#include "general_hospital/narration.h"
#include "general_hospital/scenes/level_frame.h"
#include "general_hospital/scenes/ward.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

// In canvas units, all on the index finger, which runs up the left of the screen from the palm at
// -300 to its tip at 430. The bottle pours on the cut from where it works.
constexpr float kFingerMiddle = -110;
constexpr Vec2 kCut{kFingerMiddle, 250};
constexpr Vec2 kSwelling{kFingerMiddle, 50};
// Well inside the finger's sides, so that the pad that cleans each prick stays on the finger.
constexpr std::array<Vec2, 7> kSteels{{{kFingerMiddle - 36, 150},
                                       {kFingerMiddle + 36, 125},
                                       {kFingerMiddle - 36, -60},
                                       {kFingerMiddle + 36, -95},
                                       {kFingerMiddle - 32, -170},
                                       {kFingerMiddle + 36, -205},
                                       {kFingerMiddle - 5, -262}}};
// The splinters' dish stands on the cushion above the ring and little fingers, clear of the hand,
// inside the cushion's stitched border and below the settings button; once in, it stays there with
// every splinter it is given, side by side in a row.
constexpr float kDishHeight = 528;
constexpr float kDishScale = 0.8f;
constexpr Vec2 kDish{222, 346};
const Vec3 kSideTrayIn{kDish.x, kDish.y - kDishHeight, 0};
const Vec3 kSideTrayOut{640, kDish.y - kDishHeight, 0};
// Side by side, each leaning as it was pulled, far enough apart that all seven show.
constexpr std::array<Vec2, 7> kInDish{
    {{-60, -9}, {-40, -9}, {-20, -9}, {0, -9}, {20, -9}, {40, -9}, {60, -9}}};

// How far the bottle is tipped as it pours, as its step turns it.
constexpr float kBottleTurn = AntisepticCollision::kTurn;

std::string Art(std::string_view name) { return fmt::format("general_hospital/finger/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

struct FingerParts {
  std::array<Ref<Node>, 7> wounds;
  Node& cut;
  Node& blood;
  Node& ointment;
  Node& puff;
  Node& swelling;
  Node& clot;
  Node& wrap;
};

FingerParts AddFinger(const LevelFrame& frame) {
  Node& body = frame.body;
  FingerParts parts{
      .cut = body.Sprite("Cut", Art("cut")).At(kCut).BoxTrigger({80, 50}),
      .blood = body.Sprite("Blood", Art("blood")).At(kCut).BoxTrigger({110, 70}),
      .ointment = body.Sprite("Ointment", Art("ointment")).At(kCut),
      // The puffed finger, under the flush that fades as the ice works.
      .puff = body.Sprite("Puff", Art("swelling_1")).At(kSwelling),
      .swelling = body.Sprite("Swelling", Art("swelling")).At(kSwelling).BoxTrigger({100, 80}),
      .clot = body.Sprite("BloodDirt", Art("clot")).At(kSwelling).BoxTrigger({60, 50}),
      // No longer than a line until it is wound on along the finger.
      .wrap = body.Sprite("Wrap", Art("wrap")).At(kCut + Vec2{0, -4}).Scaled(1, 0)};
  // Hidden until the bottle pours it.
  parts.ointment.Require<Image>().CrossFadeAlpha(0, 0);
  // The roll from the tray winds the bandage on and then, smaller, goes back into its tile, and
  // leaves with the tray.
  AddWindingRoll(
      body, parts.wrap,
      // What is left of the roll, a little smaller, goes home.
      {.along = {0, 1}, .reach = 60, .full = 1, .turn = 0, .scale = 0.6f, .homeScale = 0.7f},
      &frame.tray)
      .image()
      .picture = Art("bandage_roll");
  for (int i = 0; i < 7; ++i) {
    parts.wounds[i] = body.Sprite(fmt::format("SteelInjury{}", i + 1), Art("steel_wound"))
                          .At(kSteels[i])
                          .BoxTrigger({56, 56});
    parts.wounds[i]->Sprite("Dot", Art("steel_wound_dot"));
    body.Sprite(fmt::format("Steel{}", i + 1), Art("steel")).At(kSteels[i]).BoxTrigger({50, 50});
  }
  return parts;
}

void AddCotton(const LevelFrame& frame) {
  // No wider than the finger, and as big in its tile.
  Node& tool = AddToolNode(
      frame, {.name = "CottonFinger", .picture = Art("cotton"), .restScale = 0.75f, .first = true});
  AddDragged(frame, tool, 15);
  auto& step = tool.Add<FingerCottonCollision>();
  step.dirtyCotton = AddDirtLayer(tool, Art("cotton_red"));
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.cotton = tool;
}

void AddAntiseptic(const LevelFrame& frame, const FingerParts& finger) {
  // A little bigger in its tile than elsewhere, which it fills, and so when it is let go of.
  constexpr float kRest = 0.55f;
  Node& bottle = AddBottle(frame, "FingerBottle");
  bottle.SetLocalScale(Uniform(kRest));
  bottle.image().picture = Art("bottle");  // its label reads the same when it is tipped
  AddOwnDrag(frame, bottle, {.held = 0.8f, .released = kRest, .hint = 16});
  auto& pour = bottle.Add<AntisepticCollision>();
  pour.treatedLook = Art("cut_treated");
  // The drops fly in the tipped bottle's own frame, turned by kBottleTurn: straight down on the
  // screen is 270 - kBottleTurn there, and so is their weight.
  ParticleStyle drops = AntisepticDrops(2, {0.3f, 0.4f}, {120, 140}, {100, 140});
  const float down = glm::radians(270 - kBottleTurn);
  drops.gravity = 900.f * Vec2{std::cos(down), std::sin(down)};
  AddPouring(frame, bottle, pour, finger.ointment, drops);
}

void AddTissue(const LevelFrame& frame, const FingerParts& finger) {
  // An ice pack, which cools the swelling down and gathers drops of melted water as it works.
  Node& tool = AddToolNode(
      frame, {.name = "TissueFinger", .picture = Art("cool_cloth"), .restScale = 0.75f});
  AddDragged(frame, tool, 17);
  auto& step = tool.Add<FingerTissueCollision>();
  step.dirtyTissue = AddDirtLayer(tool, Art("cool_cloth_dirt"));
  step.swelling = finger.swelling;
  step.puff = finger.puff;
  for (int n = 1; n <= 5; ++n) step.swellingLooks[n - 1] = Art(fmt::format("swelling_{}", n));
  step.clotBlood = finger.clot;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tissue = tool;
}

void AddTweezerAndTray(const LevelFrame& frame) {
  Node& tool = AddToolNode(frame, TweezerLayout("FingerTweezer"));
  AddGrouped(frame, tool);
  auto& tweezer = tool.Add<FingerTweezerCollision>();
  tweezer.closeTweezer = Art("tweezer_splinter");  // the splinter shows in its tips
  for (int i = 0; i < 7; ++i) tweezer.pointers[i] = frame.manager.hints[18 + i];
  frame.manager.tweezer = tool;

  Node& tray = AddSideTray(frame, {.dish = "general_hospital/arm/side_tray",
                                   .in = kSideTrayIn,
                                   .out = kSideTrayOut,
                                   .dishHeight = kDishHeight,
                                   // Its bowl, so that a splinter is laid only once the
                                   // tweezers' tip is over the dish.
                                   .trigger = Vec2{150, 70} * kDishScale,
                                   .staysOnceIn = true});
  tray.ChildAt(0).SetLocalScale(Uniform(kDishScale));  // the dish
  // Under the tray's tools, so that the tweezers are seen over the dish as they lay a splinter in.
  tray.SetSiblingIndex(frame.tray.SiblingIndex());
  auto& laying = tray.Add<FingerSideTrayCollision>();
  for (int i = 0; i < 7; ++i) {
    laying.nails[i] = tray.Sprite(fmt::format("OnTray{}", i + 1), Art("steel"))
                          .At(kInDish[i].x, kDishHeight + kInDish[i].y)
                          .Scaled(0.75f)
                          .Hidden();
  }
  laying.openTweezer = Tool("tweezer");
  laying.leavesTo = kSideTrayOut;
  laying._FingerTweezerCollision = tweezer;
  laying.particle = AddSparkle(frame.sparkles);
  tweezer.sideTray = tray;
}

void AddSecondCotton(const LevelFrame& frame, const FingerParts& finger) {
  // A fresh pad, so that it is not read as the first cotton come back clean.
  Node& tool = AddToolNode(
      frame, {.name = "CottonFinger1", .picture = Art("cotton_pad"), .restScale = 0.8f});
  AddGrouped(frame, tool);
  auto& step = tool.Add<FingerCottonInjruyCollision>();
  step.injuries = finger.wounds;
  step.dirtyCotton = AddDirtLayer(tool, Art("cotton_pad_red"));
  step.steels = frame.body.Child("CleanSparkle").At(kFingerMiddle, -50);
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.fingerCotton = tool;
}

FingerBandageCollision& AddBandage(const LevelFrame& frame, const FingerParts& finger) {
  Node& tool =
      // Big enough to fill most of its tile; its trigger as small on the screen as ever.
      AddToolNode(frame, {.name = "Bandage",
                          .picture = Art("bandage_roll"),
                          .trigger = {32, 32},
                          .restScale = 0.95f});
  AddDragged(frame, tool, 25);
  auto& step = tool.Add<FingerBandageCollision>();
  step.bandage = finger.wrap;
  step.cut = finger.cut;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.bandage = tool;
  return step;
}

}  // namespace

void BuildFinger(Scene& scene) {
  LevelFrame frame = BeginLevel(scene, 6, Art("patient"));
  // A hand holds whatever tool is carried, as in the other levels, and puts it away.
  frame.handHoldsTool = true;
  // Her hand lies on a cushion on her bed, near the head of it, under the window.
  AddWard(frame, {.bed = Vec2{0, 400},
                  .bedScale = 1.3f,
                  .window = Vec2{70, 468},
                  .monitor = {},
                  .scale = 0.4f});
  const FingerParts finger = AddFinger(frame);
  // Rings alone: a hand would sit on the tool at work.
  AddHint(frame, 15, kCut, 60, false);
  AddHint(frame, 16, kCut, 60, false);
  AddHint(frame, 17, kSwelling, 70, false);
  for (int i = 0; i < 7; ++i) {
    // Over a steel piece and then its wound, and gone with the wound.
    Node& hint = AddImageHint(frame, 18 + i, kSteels[i], false, true);
    hint.SetParent(*finger.wounds[i]);
    hint.SetLocalPosition({0, 0, 0});
  }
  AddHint(frame, 25, kCut, 60, false);
  AddCotton(frame);
  AddAntiseptic(frame, finger);
  AddTissue(frame, finger);
  AddTweezerAndTray(frame);
  AddSecondCotton(frame, finger);
  FingerBandageCollision& bandage = AddBandage(frame, finger);
  EndLevel(frame,
           {.patient = "Splinters! Ouch!",
            .nurse = "Out they come!",
            .portraitPlace = {-285, 465},  // small, in the corner, clear of the fingertip
            .portraitScale = 0.5f,
            // She smiles once the bandage is round the finger, and grows where she is as she
            // does, to laugh before the popup opens.
            .smilesAfter = PortraitMood::kWindingSeconds,
            .laughsAfter = 0.3f,
            .joyScale = 1.35f,
            .joyPlace = Vec2{-268, 448},
            // Everyone in the intro keeps to the right of the hurt finger and below the settings
            // button: her bubble over the other fingertips, her portrait below it with the
            // picture of what hurts beside it, and the nurse coming in from the right below her,
            // her bubble over her head, and the Ready button left of the tray.
            .intro = IntroPlace{.portrait = {250, 115},
                                .bubble = {-140, 190},
                                .ailment = {-40, -195},
                                .portraitScale = 0.7f,
                                .nurse = Vec2{230, -390},
                                .nurseBubble = Vec2{142, -80},
                                .readyAcross = -232.f}},
           bandage);
}

}  // namespace general_hospital
