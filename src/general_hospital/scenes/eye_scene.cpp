#include "general_hospital/scenes/eye_scene.h"

#include "general_hospital/eye/eye_steps.h"
#include "general_hospital/scenes/level_frame.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

// In canvas units. The eye sits low enough under her eyebrow that the dropper, which works from
// above it, hangs clear of the brow with its tip just over the lashes.
constexpr Vec2 kEye{-41, 187};
// Welling along the lower lid, with a drop about to run down.
constexpr Vec2 kTears = kEye + Vec2{-10, -122};
constexpr std::array<Vec2, 3> kPieces{
    {kEye + Vec2{-160, 50}, kEye + Vec2{165, 20}, kEye + Vec2{-150, -40}}};
// On her cheek under the eye, so that the light pen, which hangs down from its tip in the hand,
// lies on her cheek while it works and never over her eye.
constexpr std::array<Vec2, 4> kPimples{{kEye + Vec2{-190, -180}, kEye + Vec2{-75, -240},
                                        kEye + Vec2{55, -245}, kEye + Vec2{140, -195}}};
struct Box {
  Vec2 size, offset;
};
constexpr Box kLowerLid{{150, 60}, {30, -140}};
// Where the dropper is brought, from the middle of the eye: over its top, whence it rises to work.
constexpr Vec2 kOverTheLid{0, 118};
// The dropper is drawn small by its node, which shortens the fall of its drops to match.
constexpr float kDropperScale = 0.42f;
const Vec3 kDropperSlot{0, 47, 0};
// In view, the side tray's dish is 560 above its node. It slides in along the cabinet's top from
// beyond the right edge, and stands whole on it.
const Vec3 kSideTrayIn{228, -870, 0};
const Vec3 kSideTrayOut{720, -870, 0};
constexpr Vec2 kCabinet{228, -481};  // whole, inside the screen's edge

std::string Art(std::string_view name) { return fmt::format("general_hospital/eye/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

struct EyeParts {
  Node& eye;
  Node& tears;
  Node& ring;
  std::array<Ref<Node>, 3> pieces;
  std::array<Ref<Node>, 4> pimples;
};

EyeParts AddEye(const LevelFrame& frame) {
  // The cotton wipes the redness along the lower lid, not the eye itself.
  Node& ring = frame.body.Sprite("RedCircle", Art("red_ring"))
                   .At(kEye)
                   .BoxTrigger(kLowerLid.size, kLowerLid.offset);
  // The dropper is brought to the upper lid, over the eye, never onto it.
  // Small, so that the dropper's tip meets it in the open eye above the iris, never on it.
  Node& eye = frame.body.Sprite("Eye", Art("iris")).At(kEye).CircleTrigger(20, kOverTheLid);
  std::array<Ref<Node>, 3> pieces;
  constexpr std::array<const char*, 3> kNames{"dirt1", "greenDirt", "pin"};
  constexpr std::array<const char*, 3> kPictures{"dirt1", "green_dirt", "pin"};
  for (int i = 0; i < 3; ++i) {
    pieces[i] = frame.body.Sprite(kNames[i], Art(kPictures[i])).At(kPieces[i]).BoxTrigger({50, 50});
  }
  std::array<Ref<Node>, 4> pimples;
  for (int i = 0; i < 4; ++i) {
    pimples[i] = frame.body.Sprite(fmt::format("Pimple{}", i + 1), Art("pimple"))
                     .At(kPimples[i])
                     .Tagged(fmt::format("Pimple{}", i + 1))
                     .BoxTrigger({50, 50});
  }
  Node& tears = frame.body.Sprite("Water", Art("tears")).At(kTears).BoxTrigger({150, 50});
  return {eye, tears, ring, pieces, pimples};
}

// A hint that lives on the thing it points at, and goes when that goes.
Node& AddHintOn(const LevelFrame& frame, int index, Node& target) {
  Node& hint = AddHint(frame, index, target.LocalPosition().xy(), 44);
  hint.SetParent(target);
  hint.SetLocalPosition({0, 0, 0});
  return hint;
}

void AddTissue(const LevelFrame& frame, const EyeParts& eye) {
  // It wipes with its top edge, so that it lies on the lower lid under the iris, not over it.
  Node& tool = AddToolNode(
      frame, {.name = "TissueEye", .picture = Tool("tissue"), .tip = {0, 66}, .first = true});
  AddDragged(frame, tool, 5);
  auto& step = tool.Add<TissueCollisionEye>();
  step.water = eye.tears;
  Node& wet = tool.Sprite("Wet", Tool("tissue_wet"));
  SetAlpha(wet, 0);
  step.wateryTissue = wet;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tissue = tool;
  AddHint(frame, 5, kTears);
}

TweezerCollision& AddTweezer(const LevelFrame& frame, const EyeParts& eye) {
  Node& tool = AddToolNode(frame, TweezerLayout("Tweezer"));
  AddGrouped(frame, tool);
  auto& step = tool.Add<TweezerCollision>();
  step.holding = {Picture(Tool("tweezer_dirt1")), Picture(Tool("tweezer_green")),
                  Picture(Tool("tweezer_pin"))};
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tweezer = tool;
  // The lash, lowest, is reached first from the tray, so its ring shows first.
  constexpr std::array<int, 3> kHintOfPiece{7, 8, 6};
  for (int i = 0; i < 3; ++i) AddHintOn(frame, kHintOfPiece[i], *eye.pieces[i]);
  return step;
}

void AddPieceTray(const LevelFrame& frame, TweezerCollision& tweezer) {
  // It slides onto the cabinet at the first pick and stands on its top from then on.
  Node& tray = AddSideTray(frame, {.dish = Art("side_tray"),
                                   .in = kSideTrayIn,
                                   .out = kSideTrayOut,
                                   .dishHeight = 560,
                                   .trigger = {200, 110},
                                   .staysOnceIn = true});
  // Over the cabinet it stands on, and under the tools, so that the tweezers reach into it.
  frame.canvas.Sprite("Cabinet", Art("cabinet"))
      .At(kCabinet)
      .SetSiblingIndex(frame.tray.SiblingIndex());
  tray.SetSiblingIndex(frame.tray.SiblingIndex());
  auto& step = tray.Add<SideTrayCollision>();
  constexpr std::array<const char*, 3> kPictures{"dirt1", "green_dirt", "pin"};
  for (int i = 0; i < 3; ++i) {
    step.pieces[i] = tray.Sprite(fmt::format("OnTray{}", i + 1), Art(kPictures[i]))
                         .At(-50 + i * 50, 560 + (i == 1 ? 12 : -6))
                         .Hidden();
  }
  step.originalTweezer = Tool("tweezer");
  step._TweezerCollision = tweezer;
  step.particle = AddSparkle(frame.sparkles);
  tweezer.sideTray = tray;
}

void AddLaser(const LevelFrame& frame, const EyeParts& eye) {
  Node& tool = AddToolNode(frame, BigLaserLayout("Laser"));
  AddGrouped(frame, tool);
  RestsAsBigLaser(tool);
  frame.manager.laser = tool;
  for (int i = 0; i < 4; ++i) {
    Node& pimple = *eye.pimples[i];
    auto& burn = pimple.Add<LaserCollision>();
    burn.laser1 = Tool("laser_big");
    burn.laser2 = Tool("laser_big_on");
    burn.laser = tool;
    burn.pimple = frame.body.Child(fmt::format("Scar{}", i + 1)).At(kPimples[i]);
    burn.particle = AddSparkle(frame.sparkles);
    AddHintOn(frame, 9 + i, pimple);
  }
}

void AddCotton(const LevelFrame& frame, const EyeParts& eye) {
  Node& tool = AddToolNode(frame, {.name = "CottonEye", .picture = Tool("cotton")});
  AddDragged(frame, tool, 13);
  HoldAtMiddle(tool);
  auto& step = tool.Add<CottonEyeCollision>();
  step.dirtyCotton = AddDirtLayer(tool, Tool("cotton_red"));
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.cotton = tool;
  AddHint(frame, 13, eye.ring.LocalPosition().xy() + kLowerLid.offset, 50);
}

DropperCollision& AddDropper(const LevelFrame& frame, const EyeParts& eye) {
  Node& tool = AddToolNode(
      frame, {.name = "Dropper",
              .picture = Tool("dropper"),
              .trigger = {40, 40},
              .tip = {-20, -100},
              .hitArea = {360, 460},  // at the node's small scale, still a finger's size
              .finger = {50, 90},
              .slot = {0, 47, 0},
              .restScale = kDropperScale});
  tool.Require<ScaleTweener>().to = Uniform(kDropperScale * 1.06f);
  auto& rests = tool.Add<RestsInTile>();
  rests.resting = Tool("dropper_rest");
  rests.working = Tool("dropper");
  rests.slot = kDropperSlot;
  tool.image().picture = rests.resting;  // as it first comes in
  auto& drag = tool.Add<ItemsDrag>();
  drag._HeadSurgeryGameManager = frame.manager;
  drag.restScale = kDropperScale;
  drag.slotPosition = {0, 47, 0};
  drag.pointerOffset = {20, 40};
  PointerEvents& pointer = tool.Pointer();
  pointer.onBeginDrag.Add(drag, &ItemsDrag::DropperBeginDrag, 14);
  pointer.onDrag.Add(drag, &ItemsDrag::LipsCottonDrag);
  pointer.onEndDrag.Add(drag, &ItemsDrag::DropperEndDrag, 14);

  auto& step = tool.Add<DropperCollision>();
  pointer.onDown.Add(step, &DropperCollision::PointerDown);
  step.drop = tool.Sprite("Drop", Tool("drop")).At(-20, -127).Scaled(2.2f).Hidden();
  step.drop->SetSiblingIndex(0);
  step.bead = tool.Sprite("Bead", Tool("drop")).At(-20, -122).Scaled(1.4f).Hidden();
  step.bead->SetSiblingIndex(0);
  step.hintOnDropper =
      kit::HintHand(tool, "PressHint").At(110, 150).Scaled(1.2f).Hidden();  // on the bulb
  step.eye = eye.eye;
  step.squeezeDropper = Tool("dropper_squeeze");
  step.openDropper = Tool("dropper");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.dropper = tool;
  // Over the top of the iris, where the drops are to go, and the lid the dropper meets.
  AddHint(frame, 14, kEye + Vec2{0, 70}, 70);
  return step;
}

}  // namespace

void BuildEye(Scene& scene) {
  LevelFrame frame = BeginLevel(scene, 2, Art("patient"));
  frame.handHoldsTool = true;
  LeaveTrayInView(frame);
  const EyeParts eye = AddEye(frame);
  AddTissue(frame, eye);
  AddPieceTray(frame, AddTweezer(frame, eye));
  AddLaser(frame, eye);
  AddCotton(frame, eye);
  DropperCollision& dropper = AddDropper(frame, eye);
  // The dropper works from the top left.
  EndLevel(frame,
           {.patient = "My eye itches and it won't stop watering!",
            .nurse = "Let's clean it and make it better!",
            // Big, for the eye's bubble comes from her.
            .portraitPlace = {-236, -488},
            .portraitScale = 0.85f,
            // She flinches, but her eye stays open, as the close-up shows it.
            .portraitShutsEyes = false},
           dropper);
}

}  // namespace general_hospital
