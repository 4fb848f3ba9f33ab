#include "foot/surgeries/surgery4/scenes/surgery4_scene.h"

#include "foot/surgeries/common/kidney_dish.h"
#include "foot/surgeries/common/tool_building.h"
#include "foot/surgeries/surgery4/bandage_tools.h"
#include "foot/surgeries/surgery4/toe_hop.h"
#include "foot/surgeries/surgery4/vein_tools.h"
#include "kit/kit.h"

namespace foot {
namespace {

Picture Art(std::string_view name) { return fmt::format("foot/level4/{}", name); }

// Places on the canvas.
// The foot lies a little lower and further in than the other levels' foot, so that its sore big
// toe, at the top left, stands clear of the settings button above it. The places on it follow.
constexpr Vec2 kFootAt{24, 58};
// The crooked big toe's middle on the foot, and its turn there, from where it hops to its dish.
constexpr Vec2 kCrookedToe = kFootAt + Vec2{-234, 416};
constexpr float kCrookedTurn = 24;
constexpr Vec2 kToe = kFootAt + Vec2{-196, 424};
// The bandage sits on the crooked big toe; its picture is turned with it.
constexpr Vec2 kBandage = kFootAt + Vec2{-228, 412};
// Where the scissor is set on the bandage, in its frame, from where its slit runs up.
constexpr Vec2 kSlitFoot{-40, -190};
// Both on the big toe, along its crooked middle, none over the gap beside it.
constexpr std::array<Vec2, 2> kPieces{{kFootAt + Vec2{-212, 364}, kFootAt + Vec2{-248, 448}}};
// On the crack across the toe's base, where the magnifier's lens settles.
constexpr Vec2 kToeCut = kFootAt + Vec2{-194, 332};
// Where the toe's plaster and the end's meet once the toe is back on.
constexpr Vec2 kPlaster = kFootAt + Vec2{-196, 356};
// The mended join's seam, where the spray leaves its plaster.
constexpr Vec2 kJoin = kFootAt + Vec2{-196, 324};
// Below and right of the big toe, whose join it shows close up, so that the toe stays in sight
// above it, where the close-up's tail points; far enough right to keep clear of the portrait.
constexpr Vec2 kZoomCentre = kFootAt + Vec2{76, -66};
// Where the spray is held to mist the join, beside the big toe, in the tray's frame.
// Low enough that its nozzle, leaning down, mists the seam and not the toe's face above it.
constexpr Vec2 kSprayBesideTheToe = kJoin + Vec2{-169, -56} - kTrayPlace;
// The way the mist goes from the nozzle: a little down and to the right, as the spray leans, so
// that its cloud is on the seam.
constexpr float kMistHeading = -15;
// The kidney dish for the bandage's pieces: on the sheet at the foot's left, clear of the couch's
// rail and of the foot, so that the clipper's way to it from the toe runs down beside the foot and
// never over the basin. From where the other levels' dish rests on the blanket.
constexpr Vec2 kScrapsDishShift{115, 197};
constexpr float kScrapsDishSize = 0.72f;
// The screen's left edge, beyond which it waits.
constexpr float kScreenLeft = -540;
// Its shadow on the sheet, from its middle.
constexpr Vec2 kScrapsDishShadow{6, -52};
// In the close-up: the five veins, each torn between a top and a bottom end.
// Close enough together that the outer veins' ends stay inside the lens.
constexpr std::array<float, kVeins> kVeinX{-220, -110, 0, 110, 220};
// The ends lie either side of the crack across the close-up (round y -47), where they are joined
// and welded; their runs on under the skin are drawn in the close-up's picture, at these places.
constexpr float kTopY = 20, kBottomY = -150;
// From a top end to where its join is welded, on the crack.
constexpr Vec2 kOnTheCrack{0, -58};
// The joined vein, from the top end down to the bottom end's mouth, is its picture shortened.
constexpr float kJoinedY = -55, kJoinedLength = 0.46f;
// The hearts that count the mended veins sit just inside the close-up's gold rim, along its foot,
// clear of the handle: their turns about its middle, and how far out they are.
constexpr std::array<float, kVeins> kHeartTurns{-142, -126, -110, -94, -78};
constexpr float kRimRadius = 364;
constexpr std::array<const char*, kVeins> kTops{"CellTop (1)", "CellTop (2)", "CellTop (3)",
                                                "CellTop (4)", "CellMidTop (2)"};
constexpr std::array<const char*, kVeins> kBottoms{"CellDown (1)", "CellDown (2)", "CellDown (3)",
                                                   "CellDown (4)", "CellMidDown (1)"};

struct Scene4 {
  LevelFrame& frame;
  Node& stage;
  Node& foot;
  Node& hints;
  kit::PatientFace& face;
};

Node& InHand(SurgeryTool& tool, const Picture& picture) {
  Node& held = tool.node().Sprite("InHand", picture).Hidden();
  held.SetSiblingIndex(0);
  tool.inHand = held;
  return held;
}

struct Tools {
  G4ScissorScript& scissor;
  G4ClipperScript& clipper;
  Node& dish;
  G4FingerScript& finger;
  G4MagnifyingGlassScript& glass;
  G4MuscleClipperScript& muscleClipper;
  G4LaserScript& laser;
  G4SprayScript& spray;
};

Tools AddTools(LevelFrame& frame) {
  auto& scissor = AddTool<G4ScissorScript>(
      frame, "Scissor", Art("scissor_lying"),
      {.trigger = {70, 70}, .grip = {220, 300}, .gripCentre = {0, -60}}, true);
  // Drawn leaning 25 degrees to the right: it lies across the basin as the other long tools do.
  auto& clipper = AddTool<G4ClipperScript>(frame, "Clipper", Art("clipper"),
                                           {.trigger = {60, 60},
                                            .grip = {220, 300},
                                            .gripCentre = {50, 130},
                                            .lyingTurn = -55,
                                            .liesAt = {-140, 5}});
  Node& dish = frame.tray.Sprite("FingerDish", Art("dish")).At(0, 30).Scaled(1.15f).Hidden();
  auto& finger = AddTool<G4FingerScript>(frame, "Finger", Art("toe"),
                                         {.trigger = {80, 80}, .grip = {200, 200}}, true);
  finger.node().SetParent(dish);
  finger.FinalPos = {0, 20, 0};
  // Smaller in the dish than on the foot, so that it lies whole on the cushion.
  finger.sizeInTheDish = 0.62f;
  finger.node().At(finger.FinalPos).Turned(90).Scaled(finger.sizeInTheDish);
  finger.slot = dish;
  auto& glass = AddTool<G4MagnifyingGlassScript>(
      frame, "Magnifier", Art("magnifier"),
      {.trigger = {100, 100}, .grip = {240, 300}, .gripCentre = {0, -60}});
  auto& muscleClipper =
      AddTool<G4MuscleClipperScript>(frame, "MuscleClipper", Art("muscle_clipper"),
                                     {.trigger = {10, 10},
                                      .grip = {220, 300},
                                      .gripCentre = {0, 140},
                                      .lyingTurn = -80,
                                      .liesAt = {-140, -10}});
  auto& laser =
      AddTool<G4LaserScript>(frame, "Laser", "foot/level1/laser_lying",
                             {.trigger = {60, 60}, .grip = {240, 320}, .gripCentre = {0, -140}});
  // A little smaller than level 1's, so that it stays inside the close-up on the veins' top ends.
  laser.node().Scaled(0.8f);
  // Lying across the basin, a little larger than in the hand, so that it fills the basin as the
  // other tools do and keeps inside its rim.
  auto& spray = AddTool<G4SprayScript>(frame, "Spray", Art("spray"),
                                       {.trigger = {100, 100},
                                        .grip = {220, 300},
                                        .gripCentre = {0, -60},
                                        .lyingTurn = -90,
                                        .liesAt = {10, 0},
                                        .restSize = 1.25f});
  return {scissor, clipper, dish, finger, glass, muscleClipper, laser, spray};
}

void AddBandage(const Scene4& level, Tools& tools) {
  std::array<Ref<Node>, 2> pieces;
  for (int i = 0; i < 2; ++i) {
    Node& piece =
        AddTarget(level.stage, fmt::format("BandageFoot ({})", i + 1),
                  Art(fmt::format("piece_{}", i + 1)), kPieces[i], "TornBandage", {100, 90});
    // Turned and sized as the crooked toe they lie on, so that none hangs past it.
    piece.Turned(kCrookedTurn).Scaled(0.9f);
    piece.Sprite("Marker", Art("piece_mark"));
    pieces[i] = piece;
  }
  // Its own image, with no picture, only measures the cut; its look is a child, and so is the slit
  // that the scissor leaves, up from where it was set on.
  Node& bandage = AddTarget(level.stage, "Bandage", {}, kBandage, "Bandage", {480, 640});
  // Shown smaller than drawn, so that the scissor set on it, and its way up as it cuts, keep to
  // the toe and stay clear of the buttons above.
  bandage.Scaled(0.5f);
  bandage.image().fill = Fill::FromTop;
  auto& opens = bandage.Add<BandageOpens>();
  opens.look = bandage.Sprite("Look", Art("bandage"));
  opens.slit = bandage.Sprite("Slit", Art("bandage_slit")).At(kSlitFoot).Hidden();

  G4ScissorScript& scissor = tools.scissor;
  Node& cutting = InHand(scissor, Art("scissor_open"));
  scissor.hints = {RingHint(level.hints, kBandage, 150)};
  // On the bandage, beside the scissor's blades, up along the cut they make.
  scissor.hintToDragScissor =
      kit::HintArrow(level.hints, 90, "DragUp").At(kBandage + Vec2{50, -10}).Scaled(1.1f).Hidden();
  auto& cutter = cutting.Add<G4DragScissorOnBandage>();
  // The blades turn about the scissor's pivot, where the handles cross, below the blades, which
  // point up the way the scissor cuts.
  constexpr Vec2 kPivot{0, -(150 * 1.35f - 60)};
  cutter.scissor1 = cutting.Sprite("Blade1", Art("blade")).At(kPivot).Scaled(1, -1);
  cutter.scissor2 = cutting.Sprite("Blade2", Art("blade")).At(kPivot).Scaled(-1, -1);
  for (Node* blade : {cutter.scissor1.get(), cutter.scissor2.get()}) {
    blade->Add<RotationTweener>(
        Vec3{0, 0, 0}, Vec3{0, 0, -14},
        TweenerOptions{.time = 0.15f, .loop = Loop::PingPong, .enabled = false});
  }
  cutter.scissorParent = scissor.node();
  cutter.scissorScript = scissor;
  cutter.footBandage = bandage.image();
  cutter.hint = scissor.hintToDragScissor;
  cutter.clipper = tools.clipper.node();
  cutter.gameManager = level.frame.gameManager;
  cutter.toolController = level.frame.toolController;
  // From the handles to the blades' tips.
  cutting.WithHitArea({220, 400}, {0, -60});
  PointerEvents& pointer = cutting.Pointer();
  pointer.onBeginDrag.Add(cutter, &G4DragScissorOnBandage::BeginDrag);
  pointer.onDrag.Add(cutter, &G4DragScissorOnBandage::Drag);
  pointer.onEndDrag.Add(cutter, &G4DragScissorOnBandage::EndDrag);

  G4ClipperScript& clipper = tools.clipper;
  Node& held = InHand(clipper, Art("clipper"));
  held.Tagged("Tweezer").BoxTrigger({60, 60});
  clipper.node().Require<Collider>().SetEnabled(false);
  clipper.tornBandages = {Art("clipper_piece_1"), Art("clipper_piece_2")};
  Node& plate = AddKidneyDish(level.stage);
  plate.Scaled(kScrapsDishSize);
  // Along the sheet from just beyond the screen's edge, rather than the other levels' way.
  const Vec3 rest = plate.Require<DishSlide>().to + Vec3(kScrapsDishShift);
  auto& slide = plate.Add<ScrapsDishSlide>(
      Vec3{kScreenLeft - 140, rest.y, rest.z}, rest,
      TweenerOptions{.time = 1.1f, .ease = Ease::OutCubic, .enabled = false});
  slide.edge = kScreenLeft;
  Node& shadow = level.stage.Sprite("PlateShadow", Art("dish_shadow")).Scaled(kScrapsDishSize);
  shadow.SetSiblingIndex(plate.SiblingIndex());
  shadow.image().color.a = 0;
  auto& under = shadow.Add<ShadowUnder>();
  under.dish = plate;
  under.below = kScrapsDishShadow;
  clipper.plate = slide;
  clipper.hints = {RingHint(level.hints, kPieces[0], 70), RingHint(level.hints, kPieces[1], 70)};
  auto& dish = plate.Add<G4PlateScript>();
  dish.clipperScript = clipper;
  dish.clipperParent = clipper.node();
  dish.normalClipper = Art("clipper");
  for (int i = 0; i < 2; ++i) {
    dish.banadagesOnPlate[i] =
        plate.Sprite(fmt::format("PieceOnPlate{}", i + 1), Art(fmt::format("piece_{}", i + 1)))
            .At(static_cast<float>(i) * 90 - 45, 0)
            .Scaled(0.85f)
            .Hidden();
  }
  dish.fingerDish = tools.dish;
  dish.gameManager = level.frame.gameManager;
  dish.toolController = level.frame.toolController;
}

void AddToe(const Scene4& level, Tools& tools) {
  Node& thumb = AddTarget(level.stage, "Thumb", {}, kToe, "Thumb", {160, 180});
  G4FingerScript& finger = tools.finger;
  // Over the toe in the dish, which is hidden by then, and under the basin's front wall.
  Node& plasters = tools.dish.Sprite("PlastersOff", Art("plasters_off")).Hidden();
  auto& peel = plasters.Add<PlastersOff>();
  peel.join = level.stage.Child("PlasterSpot").At(kPlaster);
  // The foot's end's plaster, the same as the one that comes off the join, popped on over the foot.
  Node& endPlaster = level.stage.Sprite("EndPlaster", Art("plasters_off")).At(kPlaster).Hidden();
  endPlaster.SetSiblingIndex(level.foot.SiblingIndex() + 1);
  // A puff of sparkles as it pops on, from the plaster's middle, whatever size it has swelled to.
  Particles& pop = kit::SparkleBurst(level.stage, "PlasterPop");
  pop.style.burst = 12;
  pop.style.speed = {160, 380};
  pop.node().At(kPlaster - Vec2{0, 20}).Scaled(1.2f);
  peel.endPlaster = endPlaster;
  finger.plasters = peel;
  Particles& welcome = kit::Twinkles(level.stage, {170, 200}, "ToeBack");
  welcome.node().At(kToe);
  welcome.style.playOnEnable = false;
  welcome.style.duration = 1.4f;
  finger.welcome = welcome;
  Node& crackGlow =
      level.stage.Sprite("CrackGlow", Art("toe_glow")).At(kToeCut).Scaled(0.55f).Hidden();
  crackGlow.SetSiblingIndex(level.foot.SiblingIndex() + 1);
  finger.crackGlow = crackGlow;
  finger.foot = level.foot;
  finger.footCutFinger = Art("foot_toe_back");
  finger.fingerDish = tools.dish;
  // Shown from the moment the toe may be taken, and the way there shown by the guide.
  Node& place = RingHint(level.hints, kToe, 130);
  place.Add<HintOfTarget>().target = thumb;
  finger.hints = {place};
  finger.magnifyingGlass = tools.glass.node();
  // Over the basin and under its front wall, as the tools in it are, so that it lands in the dish;
  // a little of the glow goes with it.
  Node& hopper = level.frame.canvas.Child("HoppingToe").Hidden();
  hopper.SetSiblingIndex(level.frame.tray.Parent()->SiblingIndex() + 1);
  hopper.Sprite("Glow", Art("toe_glow")).Scaled(0.75f).image().color.a = 0.7f;
  hopper.Sprite("Toe", Art("toe"));
  // Over the foot and under the end's plaster, which forms in it.
  Node& glow = level.stage.Sprite("ToeGlow", Art("toe_glow")).Hidden();
  glow.SetSiblingIndex(level.foot.SiblingIndex() + 1);
  auto& hop = tools.dish.Add<ToeHop>();
  hop.glow = glow;
  hop.onTheEnd = Vec3(kPlaster);
  hop.foot = level.foot;
  hop.footWithoutToe = Art("foot_toe_out");
  hop.hopper = hopper;
  hop.toe = finger;
  hop.onTheFoot = Vec3(kCrookedToe);
  hop.turnOnTheFoot = kCrookedTurn;
  hop.face = level.face;
  hop.endPlaster = endPlaster;
  hop.plasterPop = pop;
  // Over the toe itself as it rests, not only round the cushion.
  Particles& twinkles = kit::Twinkles(tools.dish, {170, 110}, "ToeRests");
  twinkles.node().At(finger.FinalPos.x, finger.FinalPos.y);
  twinkles.style.playOnEnable = false;
  twinkles.style.duration = 1.6f;
  hop.twinkles = twinkles;

  Node& cut = AddTarget(level.stage, "ToeCut", {}, kToeCut, "Cut", {200, 90});
  G4MagnifyingGlassScript& glass = tools.glass;
  Node& looking = InHand(glass, Art("magnifier_looking"));
  glass.crackInLens = looking.Sprite("CrackInLens", Art("magnifier_cut")).Hidden();
  glass.join = cut;
  glass.hints = {RingHint(level.hints, kToeCut, 110)};
  glass.muscleClipper = tools.muscleClipper.node();
}

// The close-up: five veins, each torn into a bottom end that the clipper carries and a top end
// that joins it and is then the laser's target.
void AddCloseUp(const Scene4& level, Tools& tools) {
  Node& dim = AddCloseUpShade(level.stage, "ZoomBg");
  Node& panel = level.stage.Sprite("ZoomPanel", Art("zoom_panel")).At(kZoomCentre).Scaled(0);
  // It grows out of the magnifier's lens on the join, and shrinks back into it. It is at its place
  // before it is full size, and never grows past it, so that it keeps clear of the portrait.
  // A little smaller than drawn, so that its rim keeps clear of the portrait and of the screen's
  // edge.
  panel.Add<ScaleTweener>(Vec3{0, 0, 1}, Vec3{0.93f, 0.93f, 1},
                          TweenerOptions{.time = 0.4f, .ease = Ease::OutCubic, .enabled = false});
  panel.Add<PositionTweener>(
      Vec3(kToeCut), Vec3(kZoomCentre),
      TweenerOptions{.time = 0.3f, .ease = Ease::OutCubic, .enabled = false});
  G4MuscleClipperScript& clipper = tools.muscleClipper;
  G4LaserScript& laser = tools.laser;
  Node& held = InHand(clipper, Art("muscle_clipper"));
  held.Tagged("MuscleClipper").BoxTrigger({50, 50});
  clipper.node().Require<Collider>().SetEnabled(false);
  Particles& sparks = kit::Twinkles(held, {60, 60}, "VeinSparks");
  sparks.style.playOnEnable = false;
  clipper.veinParticle = sparks;
  // The patient watches from over the close-up's shade, under the close-up, so that his face is
  // seen to take heart as the veins are mended, with a few hearts rising from his frame's corner.
  Node& portrait = *level.face.node().Parent()->Parent();
  portrait.SetSiblingIndex(dim.SiblingIndex());
  Particles& cheers = kit::HeartBurst(portrait, "Cheers");
  cheers.style.burst = 5;
  cheers.style.scale = {0.3f, 0.5f};
  // From the frame's top left corner up and to the left, over the blanket, never off the screen's
  // edge beside the frame.
  cheers.style.direction = {100, 140};
  cheers.node().At(-60, 110);
  laser.cheers = cheers;
  // Along the close-up's foot, below the veins' faint runs and inside its rim.
  auto& hearts = panel.Add<VeinHearts>();
  hearts.joined = Art("heart_joined");
  hearts.welded = Art("heart_welded");
  for (int i = 0; i < kVeins; ++i) {
    const float turn = glm::radians(kHeartTurns[i]);
    hearts.hearts[i] = panel.Sprite(fmt::format("VeinHeart{}", i + 1), Art("heart_empty"))
                           .At(kRimRadius * std::cos(turn), kRimRadius * std::sin(turn));
  }
  laser.hearts = hearts;
  for (int i = 0; i < kVeins; ++i) {
    const float x = kVeinX[i];
    Node& vein =
        panel.Sprite(fmt::format("Vein{}", i + 1), Art("vein_joined")).At(x, kJoinedY).Scaled(0);
    Node& bottom =
        AddTarget(panel, kBottoms[i], Art("vein_end"), {x + 30, kBottomY}, "Vein", {70, 70});
    bottom.Turned(200);
    // Shown once the close-up opens, so that, unseen in it while it is shut, it holds back no
    // ring on the foot.
    Node& ring = RingHint(bottom, {0, 0}, 50);
    clipper.hints.push_back(ring);
    // Joined and welded on the crack, below its mouth.
    Node& top = panel.Sprite(kTops[i], Art("vein_end"))
                    .At(x, kTopY)
                    .Tagged("UpperVein")
                    .BoxTrigger({70, 70}, kOnTheCrack);
    top.Require<Collider>().SetEnabled(false);
    Node& mark = RingHint(top, kOnTheCrack, 50);
    mark.SetSiblingIndex(0);
    // The join still open, until the laser seals it.
    mark.Sprite("Gap", Art("joint_gap")).Scaled(1 / 1.5f);
    // Where the laser has passed, the join is welded.
    top.Sprite("Seal", Art("vein_seal")).At(kOnTheCrack).Hidden();
    clipper.hintsTop.push_back(mark);
    laser.veinMarks.push_back(mark);
    clipper.upperVeinsColliders[i + 1] = top;
    auto& joint = top.Add<G4VeinjointScript>();
    joint.muscleClipperScript = clipper;
    joint.parentClipper = clipper.node();
    joint.veinParticle = sparks;
    joint.joinedEnd = Art("vein_end_joined");
    joint.laser = laser.node();
    joint.toolController = level.frame.toolController;
    joint.cheers = cheers;
    joint.hearts = hearts;
    joint.joinedLength = kJoinedLength;
    (void)vein;
  }
  for (int i = 0; i < kVeins; ++i) {
    for (const Ref<Node>& top : clipper.upperVeinsColliders) {
      if (top)
        top->Require<G4VeinjointScript>().veins[i] =
            *panel.Descendant(fmt::format("Vein{}", i + 1));
    }
  }
  // Over the veins' ends, under the clipper that pulls it.
  auto& stretch = panel.Sprite("HeldVein", Art("vein_stretch")).Add<VeinStretch>();
  stretch.clipper = clipper;
  stretch.jaws = held;
  G4MagnifyingGlassScript& glass = tools.glass;
  glass.zoomPanel = panel;
  glass.zoomPanelBG = dim;
  glass.sewnInLens = Art("magnifier_sewn");
  glass.veinRings = clipper.hints;

  // As it burns, the held pen flickers between its plain look and its lit one, and its beam and
  // spark show on the join just below its tip.
  laser.lasers = {"foot/level1/laser_hand", Art("laser_lit")};
  Node& pen = InHand(laser, "foot/level1/laser_hand");
  laser.weld = pen.Sprite("Weld", Art("laser_weld")).Hidden();
  laser.magnifier = glass;
  // After the last vein the two lie side by side in the basin, the laser to the right, both
  // inside its rim.
  laser.besideTheMagnifier = laser.FinalPos + Vec3{68, -10, 0};
  glass.besideTheLaser = {-122, -20, 0};
  laser.muscleClipper = clipper.node();
  laser.spray = tools.spray.node();
  laser.zoomPanel = panel;
  laser.zoomPanelBG = dim;
  laser.foot = level.foot;
  laser.footSewn = Art("foot_toe_sewn");
}

void AddSpray(const Scene4& level, Tools& tools) {
  // The spray is for the mended join, where the ring shows it, and leaves a plaster over it.
  AddTarget(level.stage, "FootSpot", {}, kJoin, "Foot", {260, 240});
  G4SprayScript& spray = tools.spray;
  Node& plaster = level.stage.Sprite("JoinPlaster", Art("join_plaster")).At(kJoin).Hidden();
  plaster.SetSiblingIndex(level.foot.SiblingIndex() + 1);
  spray.plaster = plaster;
  spray.join = kJoin;
  Node& held = InHand(spray, Art("spray_hand"));
  spray.cap = held.Sprite("Nozzle", Art("spray_nozzle"));
  spray.cap->Add<PositionTweener>(Vec3{0, 0, 0}, Vec3{0, -14, 0},
                                  TweenerOptions{.time = 0.15f, .enabled = false});
  Particles& mist = kit::Spray(spray.node(), kMistHeading, "Mist");
  mist.node().At(34, 132).Scaled(1.5f);
  mist.style.playOnEnable = false;
  spray.sprayParticle = mist;
  spray.node().Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, kMistHeading},
                                    TweenerOptions{.time = 0.25f, .enabled = false});
  spray.hints = {RingHint(level.hints, kJoin, 140)};
  spray.levelCompletePopUp = level.frame.popup;
  spray.face = level.face;
  spray.besideTheToe = Vec3(kSprayBesideTheToe);
}

}  // namespace

void BuildSurgery4(Scene& scene) {
  LevelFrame frame = AddLevelFrame(scene, 4);
  AddRoom(frame);
  Node& foot = frame.stage.Sprite("Foot", Art("foot_no_toe")).At(kFootAt);
  AddBlanket(frame);
  kit::PatientFace& face = AddPatientPortrait(frame);
  // A toy's toe coming off and going back hurts nobody: he watches, worried, but never cries,
  // and stays worried, as the sore toe does, until its join is sewn.
  frame.toolController.winces = false;
  frame.toolController.calmsBetweenTools = false;
  Node& hints = frame.stage.Child("Hints");
  const Scene4 level{frame, frame.stage, foot, hints, face};
  Tools tools = AddTools(frame);
  AddBandage(level, tools);
  AddToe(level, tools);
  hints.BringToFront();
  AddCloseUp(level, tools);
  AddSpray(level, tools);
  AddLevelCurtain(scene);
}

}  // namespace foot
