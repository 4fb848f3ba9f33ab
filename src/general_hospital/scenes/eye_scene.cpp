#include "general_hospital/scenes/eye_scene.h"

#include "general_hospital/eye/eye_steps.h"
#include "general_hospital/narration.h"
#include "general_hospital/scenes/level_frame.h"
#include "general_hospital/scenes/ward.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

// Her whole face lies on her pillow, drawn a little smaller than the picture's own units so that
// her bed is whole inside the screen: what is on her is placed in the picture's units, under a node
// at `kCloseupAt` of the canvas, `kCloseupScale` as big.
constexpr Vec2 kCloseupAt{0, 15};
constexpr float kCloseupScale = 0.85f;
constexpr Vec2 OnScreen(Vec2 place) { return kCloseupAt + kCloseupScale * place; }
// Her right eye, on the left of the screen, is held open for the close-up, low enough under her
// brow that the dropper's tip hangs between them, just over her upper lid.
constexpr Vec2 kEye{-140, 100};
// Welling along the lower lid, with a drop about to run down.
constexpr Vec2 kTears = kEye + Vec2{0, -78};
// In the white of the eye, either side of the iris, the lash lowest.
constexpr std::array<Vec2, 3> kPieces{
    {kEye + Vec2{-82, 20}, kEye + Vec2{80, 10}, kEye + Vec2{-64, -32}}};
// On her cheek under the eye, so that the light pen, which hangs down from its tip in the hand,
// lies on her cheek while it works and never over her eye.
constexpr std::array<Vec2, 4> kPimples{{kEye + Vec2{-114, -112}, kEye + Vec2{-50, -156},
                                        kEye + Vec2{25, -166}, kEye + Vec2{90, -140}}};
struct Box {
  Vec2 size, offset;
};
// The sore rim of the lower lid, under the eye's white.
constexpr Box kLowerLid{{150, 44}, {0, -72}};
// Where the dropper is brought, from the middle of the eye: the top of the iris, under the upper
// lid, whence it rises just over the lid to work.
constexpr Vec2 kOverTheLid{0, 60};
// The dropper is drawn small by its node, which shortens the fall of its drops to match.
constexpr float kDropperScale = 0.42f;
constexpr float kCottonScale = 0.8f;
const Vec3 kDropperSlot{0, 47, 0};
// In view, the side tray's dish is 560 above its node. It slides in along her blanket from beyond
// the right edge, beside the tray, and stands whole on it.
const Vec3 kSideTrayIn{228, -960, 0};
const Vec3 kSideTrayOut{720, -960, 0};

std::string Art(std::string_view name) { return fmt::format("general_hospital/eye/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

// Her face in the close-up follows what is left on her, as her portrait does elsewhere: worried and
// sweating while much is left, only uneasy once little is, calm with the last tool in the hand, a
// wince while a step hurts and a short "phew" as a step or a piece of one is done; a quiet smile
// only once she is healed, and a laugh a moment later. Her treated eye stays open throughout, as
// the close-up holds it, and only her other eye blinks.
class EyeFace final : public Component {
 public:
  Ref<EyeBlinkCanvas> face;
  int slightAfterSteps = 2;
  int nearlyWellAfterSteps = 4;

  void Hurt() {
    if (healed_) return;
    Show(stepsDone_ < slightAfterSteps ? "wincing" : "ouch", false);  // sweating still, early on
    Later(kHurtSeconds);
  }
  void Relieved() {
    if (healed_) return;
    ++stepsDone_;
    Phew(kPhewSeconds);
  }
  void Eased() {
    if (!healed_) Phew(kPhewSeconds);
  }
  void Healed() {
    healed_ = true;
    CancelCall(&EyeFace::StillWrong);
    Show("calm");
    CallAfter(PortraitMood::kLandingSeconds, &EyeFace::Laugh);
  }

 private:
  static constexpr float kHurtSeconds = 1.1f;
  static constexpr float kPhewSeconds = 1.2f;

  void Show(std::string_view mood, bool blinks = true) {
    const Picture open = Art(fmt::format("face_{}", mood));
    face->ShowFaces(open, blinks ? Art(fmt::format("face_{}_shut", mood)) : open);
  }
  // While much is left she still sweats through it; once little is, she eases.
  void Phew(float seconds) {
    Show(stepsDone_ < slightAfterSteps ? "relieved" : "eased");
    Later(seconds);
  }
  void Later(float seconds) {
    CancelCall(&EyeFace::StillWrong);
    CallAfter(seconds, &EyeFace::StillWrong);
  }
  void Laugh() { Show("happy", false); }
  void StillWrong() {
    Show(stepsDone_ >= nearlyWellAfterSteps ? "better"
         : stepsDone_ >= slightAfterSteps   ? "uneasy"
                                            : "worried");
  }
  bool healed_ = false;
  int stepsDone_ = 0;
};

// Her brows, other eye and mouth over the close-up, under all that is treated on it.
void AddFace(const LevelFrame& frame, FinalStep& finalStep) {
  Node& features = frame.body.Sprite("Face", Art("face_worried"));
  features.SetSiblingIndex(0);
  auto& blink = features.Add<EyeBlinkCanvas>();
  blink.parentImg = features.image();
  Node& shut = features.Sprite("Shut", Art("face_worried_shut"));
  blink.imgOfEyeBlink = shut.image();
  shut.image().SetEnabled(false);
  auto& mood = features.Add<EyeFace>();
  mood.face = blink;
  frame.manager.onPieceDone.Add(mood, &EyeFace::Eased);
  frame.manager.onStepDone.Add(mood, &EyeFace::Relieved);
  frame.sounds.onHurt.Add(mood, &EyeFace::Hurt);
  finalStep.onHealed.Add(mood, &EyeFace::Healed);
}

struct EyeParts {
  Node& eye;
  Node& tears;
  Node& ring;
  Node& redness;
  std::array<Ref<Node>, 3> pieces;
  std::array<Ref<Node>, 4> pimples;
};

EyeParts AddEye(const LevelFrame& frame) {
  // The cotton wipes the sore rim along the lower lid, not the eye itself.
  Node& ring = frame.body.Sprite("RedCircle", Art("red_ring"))
                   .At(kEye)
                   .BoxTrigger(kLowerLid.size, kLowerLid.offset);
  // The red in the white of the eye, which the drops clear.
  Node& redness = frame.body.Sprite("RedEye", Art("red_eye")).At(kEye);
  // The dropper is brought to the upper lid, over the eye, never onto it.
  // Small, so that the dropper's tip meets it in the open eye above the iris, never on it.
  Node& eye = frame.body.Sprite("Eye", Art("iris")).At(kEye).CircleTrigger(20, kOverTheLid);
  std::array<Ref<Node>, 3> pieces;
  constexpr std::array<const char*, 3> kNames{"dirt1", "greenDirt", "pin"};
  constexpr std::array<const char*, 3> kPictures{"dirt1", "green_dirt", "pin"};
  for (int i = 0; i < 3; ++i) {
    pieces[i] = frame.body.Sprite(kNames[i], Art(kPictures[i])).At(kPieces[i]).BoxTrigger({40, 40});
  }
  std::array<Ref<Node>, 4> pimples;
  for (int i = 0; i < 4; ++i) {
    pimples[i] = frame.body.Sprite(fmt::format("Pimple{}", i + 1), Art("pimple"))
                     .At(kPimples[i])
                     .Tagged(fmt::format("Pimple{}", i + 1))
                     .BoxTrigger({50, 50});
  }
  Node& tears = frame.body.Sprite("Water", Art("tears")).At(kTears).BoxTrigger({150, 50});
  return {eye, tears, ring, redness, pieces, pimples};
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
  AddHint(frame, 5, OnScreen(kTears));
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
  // It slides onto her blanket at the first pick and stands there from then on.
  Node& tray = AddSideTray(frame, {.dish = Art("side_tray"),
                                   .in = kSideTrayIn,
                                   .out = kSideTrayOut,
                                   .dishHeight = 560,
                                   // Its bowl, so that a piece is laid only once the
                                   // tweezers' tip is over the dish.
                                   .trigger = {160, 76},
                                   .staysOnceIn = true});
  // Under the tools, so that the tweezers reach into it.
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

void AddCotton(const LevelFrame& frame) {
  // Big enough in its tile to be seen as the next tool.
  Node& tool = AddToolNode(
      frame, {.name = "CottonEye", .picture = Tool("cotton"), .restScale = kCottonScale});
  AddDragged(frame, tool, 13);
  HoldAtMiddle(tool);
  auto& step = tool.Add<CottonEyeCollision>();
  step.dirtyCotton = AddDirtLayer(tool, Tool("cotton_red"));
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.cotton = tool;
  AddHint(frame, 13, OnScreen(kEye + kLowerLid.offset), 50);
}

DropperCollision& AddDropper(const LevelFrame& frame, const EyeParts& eye) {
  Node& tool = AddToolNode(
      frame, {.name = "Dropper",
              .picture = Tool("dropper"),
              .trigger = {40, 40},
              .tip = {-20, -100},
              .hitArea = {360, 460},  // at the node's small scale, still a finger's size
              .finger = {30, 110},    // where the bulb meets the tube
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
      kit::HintHand(tool, "PressHint").At(20, 186).Scaled(1.2f).Hidden();  // on the bulb
  step.eye = eye.eye;
  step.redness = eye.redness;
  step.squeezeDropper = Tool("dropper_squeeze");
  step.openDropper = Tool("dropper");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.dropper = tool;
  // Over the top of the iris, where the drops are to go, and the lid the dropper meets.
  AddHint(frame, 14, OnScreen(kEye + Vec2{0, 40}), 55);
  return step;
}

}  // namespace

void BuildEye(Scene& scene) {
  LevelFrame frame = BeginLevel(scene, 2, Art("patient"));
  // Her bed's frame round her, near, under the ward's wall.
  AddWard(frame, {.bed = Vec2{0, 410}, .window = Vec2{-240, 470}, .monitor = {}, .scale = 0.4f});
  frame.handHoldsTool = true;
  LeaveTrayInView(frame);
  Node& closeup = frame.body.Child("Closeup").At(kCloseupAt).Scaled(kCloseupScale);
  const LevelFrame onFace{frame.canvas, closeup,        frame.hints,
                          frame.tray,   frame.sparkles, frame.manager,
                          frame.sounds, frame.level,    frame.handHoldsTool};
  const EyeParts eye = AddEye(onFace);
  AddTissue(onFace, eye);
  AddPieceTray(onFace, AddTweezer(onFace, eye));
  AddLaser(onFace, eye);
  AddCotton(onFace);
  DropperCollision& dropper = AddDropper(onFace, eye);
  AddFace(onFace, dropper);
  // Her whole face is in view behind the intro, so everyone in it keeps below her eyes: the two
  // bubbles side by side over her mouth, her portrait small under hers at the bottom right, and
  // the nurse under hers at the bottom left.
  EndLevel(frame,
           {.patient = "My eye itches!",
            .nurse = "Let's fix it!",
            .faceInView = true,
            .intro = IntroPlace{.portrait = {280, -330},
                                .bubble = {-88, 220},
                                .ailment = {-72, -220},
                                .portraitScale = 0.55f,
                                .nurse = Vec2{-232, -416},
                                .nurseBubble = Vec2{-178, -110}}},
           dropper);
  // The dish leaves with the tray at the end, with what it was given, so that nothing is left
  // under the popup.
  if (Node* dish = frame.canvas.Descendant("SideTray")) {
    dropper.onHealed.Add([dish = Ref(*dish)] {
      MoveTo(*dish, kSideTrayOut,
             {.time = 0.5f, .delay = 0.9f, .ease = Ease::InCubic, .local = true});
    });
  }
}

}  // namespace general_hospital
