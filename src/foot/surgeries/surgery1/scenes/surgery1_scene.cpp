#include "foot/surgeries/surgery1/scenes/surgery1_scene.h"

#include "foot/shell/zoom_screen_script.h"
#include "foot/surgeries/common/tool_building.h"
#include "foot/surgeries/surgery1/bandage_script.h"
#include "foot/surgeries/surgery1/blood_sucker_script.h"
#include "foot/surgeries/surgery1/cotton_script.h"
#include "foot/surgeries/surgery1/ice_tool_script.h"
#include "foot/surgeries/surgery1/injection_script.h"
#include "foot/surgeries/surgery1/ointment_script.h"
#include "foot/surgeries/surgery1/pimple_machine_script.h"
#include "foot/surgeries/surgery1/plier_script.h"
#include "foot/surgeries/surgery1/scenes/ailments.h"
#include "foot/surgeries/surgery1/shower_script.h"
#include "foot/surgeries/surgery1/stapler_script.h"
#include "foot/surgeries/surgery1/tube_script.h"
#include "foot/surgeries/surgery1/tweezer_script.h"
#include "kit/kit.h"

namespace foot {
namespace {

// Keeps a hint out of sight while the close-up's shade is up, whatever turns it on or off.
class GoneUnderShade final : public Component {
 public:
  Ref<Node> shade;

 private:
  void OnLateUpdate() override {
    auto* group = node().Get<CanvasGroup>();
    CanvasGroup& look = group ? *group : node().Add<CanvasGroup>();
    look.alpha = shade && shade->IsActive() ? 0 : 1;
  }
};

// Seen as far as its slide has brought it in: clear at the slide's start, solid at its end.
class SeenAlongItsSlide final : public Component {
 public:
  Ref<PositionTweener> slide;

 private:
  void OnLateUpdate() override {
    const float way = slide->to.x - slide->from.x;
    const float done = (node().LocalPosition().x - slide->from.x) / way;
    node().Require<CanvasGroup>().alpha = std::clamp(done, 0.f, 1.f);
  }
};

using namespace surgery1;

using Level = SurgeryLevel<Ailments>;

// Where the laser's beam lands, a little ahead of its lens, so that the beam is seen reaching the
// germ it zaps.
constexpr Vec2 kLaserReach{0, -88};

// The patient stays worried between tools while something sharp is still in his foot: he breathes
// out only once the pliers have handed over to the cream tube.
class WorriedWhileSharpThingsIn final : public Component {
 public:
  Ref<ToolControllerScript> controller;
  Ref<Node> firstToolAfterThem;

 private:
  void OnLateUpdate() override {
    controller->calmsBetweenTools = firstToolAfterThem->IsActive() || calmed_;
    calmed_ = controller->calmsBetweenTools;
  }
  bool calmed_ = false;
};

// The tools in the order of the chain. Each names the one that follows it.
struct Tools {
  IceToolScript& ice;
  InjectionScript& syringe;
  ShowerScript& shower;
  CottonScript& cotton;
  TweezerScript& tweezer;
  PlierScript& plier;
  TubeScript& tube;
  OintmentScript& jar;
  BloodSuckerScript& sucker;
  PimpleMachineScript& laser;
  StaplerScript& stapler;
  BandageScript& bandage;
};

Tools AddTools(LevelFrame& frame) {
  const auto picture = [](std::string_view name) {
    return Picture(fmt::format("foot/level1/{}", name));
  };
  return {
      // Resting a little smaller than in the hand, so that it stays below the basin's rim.
      .ice = AddTool<IceToolScript>(frame, "IcePack", picture("ice_pack"),
                                    {.trigger = {120, 120}, .grip = {300, 260}, .restSize = 0.78f},
                                    true),
      .syringe = AddTool<InjectionScript>(
          frame, "Syringe", picture("syringe"),
          {.trigger = {40, 40}, .grip = {200, 320}, .gripCentre = {0, 160}, .restSize = 0.85f}),
      .shower = AddTool<ShowerScript>(
          frame, "Shower", picture("shower_tray"),
          {.trigger = {100, 100}, .tip = {0, -30}, .grip = {340, 420}, .gripCentre = {120, 110}}),
      .cotton = AddTool<CottonScript>(frame, "Cotton", picture("cotton_fresh"),
                                      {.trigger = {30, 30},
                                       .grip = {200, 320},
                                       .gripCentre = {0, 120},
                                       .lyingTurn = -80,
                                       .liesAt = {-115, 8}}),
      .tweezer = AddTool<TweezerScript>(frame, "Tweezer", picture("tweezer"),
                                        {.trigger = {50, 50},
                                         .tip = kTweezerTip,
                                         .grip = {300, 220},
                                         .gripCentre = {-60, 20},
                                         .restSize = 1.3f}),
      .plier = AddTool<PlierScript>(
          frame, "Plier", picture("plier_tray"),
          {.trigger = {50, 50}, .tip = kPlierJaws, .grip = {280, 260}, .gripCentre = {-30, -20}}),
      .tube = AddTool<TubeScript>(frame, "Tube", picture("tube_closed"),
                                  {.trigger = {50, 50},
                                   .tip = kNozzle,
                                   .grip = {320, 240},
                                   .gripCentre = {-90, -40},
                                   .restSize = 1.2f}),
      .jar = AddTool<OintmentScript>(
          frame, "Jar", picture("jar_closed"),
          {.trigger = {80, 80}, .tip = kJarMouth, .grip = {240, 260}, .gripCentre = {0, -80}}),
      .sucker = AddTool<BloodSuckerScript>(frame, "BloodSucker", picture("sucker_tray"),
                                           {.trigger = {70, 70},
                                            .grip = {220, 320},
                                            .gripCentre = {0, 130},
                                            .lyingTurn = -78,
                                            .liesAt = {-120, 4}}),
      .laser = AddTool<PimpleMachineScript>(
          frame, "Laser", picture("laser_lying"),
          {.trigger = {60, 60}, .tip = kLaserReach, .grip = {240, 320}, .gripCentre = {0, -140}}),
      .stapler = AddTool<StaplerScript>(frame, "Stapler", picture("stapler"),
                                        {.trigger = {50, 60},
                                         .tip = -kStaplerOnStitch,
                                         .grip = {300, 220},
                                         .gripCentre = {60, 0}}),
      .bandage =
          AddTool<BandageScript>(frame, "Bandage", picture("bandage_tray"),
                                 {.trigger = {120, 120}, .grip = {300, 260}, .restSize = 1.35f}),
  };
}

void WireIce(const Level& level, Tools& tools) {
  IceToolScript& ice = tools.ice;
  ice.iceToolIcon = "foot/level1/ice_pack";
  ice.iceToolBag = "foot/level1/ice_bag";
  ice.swelling = level.foot.swelling;
  ice.injection = tools.syringe.node();
  ice.hints = {level.Ring(kSwelling, 150)};
  ice.medicine = level.foot.medicine;
  // It slides in a short way and fades in as it comes, whole on the screen all the while.
  Node& bar = level.frame.canvas.Sprite("IceBar", "foot/level1/ice_bar").At(470, 300);
  bar.Add<CanvasGroup>(0.f);
  bar.Add<PositionTweener>(Vec3{470, 300, 0}, Vec3{420, 300, 0},
                           TweenerOptions{.time = 0.3f, .ease = Ease::OutCubic, .enabled = false});
  bar.Add<SeenAlongItsSlide>().slide = bar.Require<PositionTweener>();
  ice.iceBar = bar.Require<PositionTweener>();
  Image& fill = bar.Sprite("Fill", "foot/level1/ice_fill").image();
  fill.fill = Fill::FromBottom;
  fill.SetFillAmount(0);
  ice.fillBar = fill;
}

void WireWashing(const Level& level, Tools& tools) {
  InjectionScript& syringe = tools.syringe;
  // Small enough, and lying flat enough, to lie within the basin below its rim, its needle towards
  // the right rim and its plunger inside the left one.
  syringe.FinalPos = {130, 8, 0};
  syringe.node().At(syringe.FinalPos).Turned(InjectionScript::kLying).Scaled(0.75f);
  syringe.pimple = level.foot.pimple;
  syringe.tray = level.frame.tray;
  syringe.injectionRefill = {"foot/level1/syringe_1", "foot/level1/syringe_2"};
  syringe.hints = {level.Ring(kPimple, 90)};
  syringe.hintToClick = TapHint(level.foot.hints, kPimple + Vec2{60, 230});
  syringe.node().Pointer().onClick.Add(syringe, &InjectionScript::OnClick);
  syringe.shower = tools.shower.node();

  ShowerScript& shower = tools.shower;
  shower.shower = {"foot/level1/shower_hand", "foot/level1/shower_tray"};
  shower.node().Require<Collider>().SetEnabled(false);
  Particles& water = kit::Drops(shower.node(), "Water");
  water.node().At(0, -40).Scaled(1.5f);
  water.style.playOnEnable = false;
  // Short-lived drops that soak into the mud, so none falls past the heel onto the blanket.
  water.style.life = {0.2f, 0.35f};
  water.style.rate = 30;
  water.style.endScale = 0.5f;
  shower.spray = water;
  shower.hints = level.Rings(level.foot.muds, 110);
  shower.cotton = tools.cotton.node();

  CottonScript& cotton = tools.cotton;
  cotton.cottons = {"foot/level1/cotton_used", "foot/level1/cotton_fresh"};
  cotton.neatCotton = cotton.node().Sprite("Clean", "foot/level1/cotton_clean");
  cotton.hints = level.Rings(level.foot.grazes, 100);
  cotton.tweezer = tools.tweezer.node();
}

void WirePulling(const Level& level, Tools& tools) {
  TweezerScript& tweezer = tools.tweezer;
  tweezer.thorn = "foot/level1/thorn";
  tweezer.pin = "foot/level1/pin";
  tweezer.hints = level.Rings(level.foot.splinters, 70);
  tweezer.plate = level.foot.plate;
  tweezer.cameraShake = StageShake(level.frame);
  auto& plate = level.foot.plate.Add<PlateCollision>();
  plate._TweezerScript = tweezer;
  plate.toolController = level.frame.toolController;
  plate.tweezer = tweezer.node();
  plate.plier = tools.plier.node();
  plate.dirtPositions = {Vec3{-60, 10, 0}, Vec3{0, -12, 0}, Vec3{60, 10, 0}};

  PlierScript& plier = tools.plier;
  // High enough in the basin that its thick jaws show above the front wall.
  plier.FinalPos = {1, 36, 0};
  plier.node().SetLocalPosition(plier.FinalPos);
  plier.pliers = {"foot/level1/plier_hand", "foot/level1/plier_tray"};
  plier.screwSprite = {"foot/level1/plier_screw_1", "foot/level1/plier_screw_2",
                       "foot/level1/plier_screw_3", "foot/level1/plier_screw_4"};
  plier.screwLoose = "foot/level1/screw_loose";
  plier.plate = level.foot.plate;
  plier.tray = level.frame.tray;
  plier.cameraShake = StageShake(level.frame);
  plier.hints = {level.Ring(kScrew, 70)};
  plier.hintToClick = TapHint(level.foot.hints, kScrew + Vec2{150, 40});
  plier.node().Pointer().onClick.Add(plier, &PlierScript::OnClick, Ref(level.foot.screw));
  plier.tube = tools.tube.node();
}

void WireCreams(const Level& level, Tools& tools) {
  TubeScript& tube = tools.tube;
  // High enough in the basin that its nozzle shows above the front wall.
  tube.FinalPos = {30, 62, 0};
  tube.node().SetLocalPosition(tube.FinalPos);
  tube.tubes = {"foot/level1/tube_open", "foot/level1/tube_closed"};
  tube.tray = level.frame.tray;
  constexpr Vec2 kAway{14, 12};
  tube.tubePos = {Vec3(kSqueeze + kAway), Vec3(kSqueeze + kAway), Vec3(kSqueeze + kAway),
                  Vec3(kScrewSqueeze + kAway)};
  // The cap's moves stay, but it shows nothing: the tube has no cap to float beside it.
  Node& cap = tube.node().Sprite("Cap", {}).At(kNozzle).Hidden();
  // A flip-top cap: it swings back onto the tube's shoulder, clear of the nozzle and the cream,
  // and stays on the tube.
  cap.Add<PositionTweener>(Vec3(kNozzle), Vec3(kNozzle + Vec2{36, 56}),
                           TweenerOptions{.time = 0.25f, .ease = Ease::OutCubic, .enabled = false});
  cap.Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, 0},
                           TweenerOptions{.time = 0.25f, .enabled = false});
  tube.cap = tube.node().Add<RemovableCap>();
  tube.cap->cap = cap;
  // From the lowest up, the order in which the tube brought up from the basin meets them.
  std::array<Ref<Node>, 4> woundsBottomUp = level.foot.smallWounds;
  std::ranges::sort(woundsBottomUp, {}, [](const Ref<Node>& wound) {
    return wound->LocalToWorld(wound->Require<Collider>().offset).y;
  });
  tube.hints = level.Rings(woundsBottomUp, 60);
  tube.ointment = tools.jar.node();

  OintmentScript& jar = tools.jar;
  jar.node().SetLocalPosition(jar.FinalPos);
  jar.ointmentImages = {"foot/level1/jar_open", "foot/level1/jar_closed"};
  jar.node().Add<RotationTweener>(
      Vec3{0, 0, 0}, Vec3{0, 0, -150},
      TweenerOptions{.time = 0.4f, .ease = Ease::OutCubic, .enabled = false});
  // The open jar's picture shows its lid swung back on the hinge: the lid's moves stay, but it
  // shows nothing, so that no lid floats beside the jar.
  Node& lid = jar.node().Sprite("Lid", {}).Hidden();
  lid.Add<PositionTweener>(Vec3{0, 0, 0}, Vec3{0, 0, 0},
                           TweenerOptions{.time = 0.25f, .enabled = false});
  lid.Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, 0},
                           TweenerOptions{.time = 0.25f, .enabled = false});
  jar.cap = jar.node().Add<RemovableCap>();
  jar.cap->cap = lid;
  // White cream that drips from the tipped jar's mouth onto the cut.
  Particles& cream = kit::Drops(jar.node(), "Cream");
  cream.style.pictures = {"foot/level1/cream_blob"};
  cream.style.playOnEnable = false;
  cream.node().At(0, 40);
  cream.style.rate = 20;
  cream.style.life = {0.3f, 0.45f};
  cream.style.speed = {20, 60};
  cream.style.scale = {1.3f, 1.7f};
  cream.style.endScale = 1;
  jar.medicineParticle = cream;
  jar.medicine = level.foot.medicine;
  for (const Ref<Node>& cut : level.foot.pinCuts) jar.hints.push_back(level.Ring(cut, 80));
  jar.bloodSucker = tools.sucker.node();
}

void WireGash(const Level& level, Tools& tools) {
  BloodSuckerScript& sucker = tools.sucker;
  sucker.sucker = {"foot/level1/sucker_hand", "foot/level1/sucker_tray"};
  sucker.node().Require<Collider>().SetEnabled(false);
  Node& slurp = kit::Bubbles(sucker.node(), "Slurp").node();
  slurp.SetActive(false);
  sucker._suckingparticals = slurp;
  // One hand: on the gash while the sucker is held, and after it as the cue for the close-up.
  Node& tapGash = TapHint(level.foot.hints, kGash + Vec2{30, -20});
  sucker.hints = {tapGash};
  sucker.laser = tools.laser.node();

  auto& zoom = level.foot.zoomArea.Add<ZoomScreenScript>();
  zoom.zoomScreen = level.foot.zoomPanel;
  zoom.toolController = level.frame.toolController;
  zoom.hint = tapGash;
  zoom.blackImage = level.foot.dim;
  zoom.growsFrom = 0.15f;
  // A big magnifier over the gash, gently swelling, its lens where the hand points, for the
  // child to tap and look closer.
  Node& badge = level.foot.hints.Sprite("LookCloser", "foot/level4/magnifier")
                    .At(kGash + Vec2{0, 40})
                    .Scaled(0.85f)
                    .Hidden();
  badge.Add<ScaleTweener>(Vec3{0.8f, 0.8f, 1}, Vec3{0.9f, 0.9f, 1},
                          TweenerOptions{.time = 0.5f, .loop = Loop::PingPong});
  zoom.badge = badge;
  // The tap's hand has done its work once the close-up opens: out of sight under the shade, so
  // that it points at nothing old while the germs wait in the bubble.
  tapGash.Add<GoneUnderShade>().shade = level.foot.dim;
  level.foot.zoomArea.Pointer().onClick.Add(zoom, &ZoomScreenScript::OnClick);
  sucker.onHandedOver.Add(zoom, &ZoomScreenScript::Arm);

  PimpleMachineScript& laser = tools.laser;
  laser.laserMachine = {"foot/level1/laser_hand", "foot/level1/laser_lying"};
  laser.lightOn = laser.node().Sprite("Light", "foot/level1/laser_light").Hidden();
  laser.laser = laser.node().Sprite("Beam", "foot/level1/laser_beam").Hidden();
  laser.laser->SetSiblingIndex(0);
  laser.zap = laser.node().Child("Zap").Hidden();
  laser.zap->SetSiblingIndex(0);
  laser.ray = laser.zap->Sprite("Ray", "foot/level1/laser_ray");
  laser.spot = laser.zap->Sprite("Spot", "foot/level1/laser_spot");
  laser.blackImage = level.foot.dim;
  laser.zoomScreen = level.foot.zoomPanel;
  laser.shrinksOnto = Vec3(kGash);
  // In the close-up, round each germ, so that they grow and shrink with it.
  for (const Ref<Node>& germ : level.foot.germs) {
    Node& ring = RingHint(level.foot.zoomPanel, Vec2(germ->LocalPosition()), 60);
    ring.Add<HintOfTarget>().target = germ;
    laser.hints.push_back(ring);
  }
  laser.stapler = tools.stapler.node();

  StaplerScript& stapler = tools.stapler;
  // Short enough that, on the last stitch, it keeps within the sole's outline.
  stapler.node().Scaled(0.85f);
  stapler.moveableStapler = stapler.node().Sprite("InHand", "foot/level1/stapler_hand").Hidden();
  stapler.staplerHandle = stapler.moveableStapler->Sprite("Handle", "foot/level1/stapler_handle");
  stapler.staplerHandle->Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, -12},
                                              TweenerOptions{.time = 0.2f, .enabled = false});
  stapler.node().Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, 8},
                                      TweenerOptions{.time = 0.2f, .enabled = false});
  stapler.tray = level.frame.tray;
  stapler.cutClose = level.foot.gash;
  for (int i = 1; i <= 5; ++i) stapler.stitches[i] = fmt::format("foot/level1/gash_stitched_{}", i);
  stapler.emptyColliders = level.foot.stitches;
  stapler.hints = {level.Ring(kGash, 120)};
  stapler.bandage = tools.bandage.node();

  BandageScript& bandage = tools.bandage;
  bandage.bandages = {"foot/level1/bandage_hand", "foot/level1/bandage_tray"};
  bandage.footBandage = level.foot.footBandage;
  bandage.roll = level.foot.roll;
  bandage.levelCompletePopup = level.frame.popup;
  bandage.hints = {level.Ring(Ref(level.foot.bandageArea), 170)};
}

}  // namespace

void BuildSurgery1(Scene& scene) {
  LevelFrame frame = AddLevelFrame(scene, 1);
  AddRoomAndFoot(frame);
  Ailments foot = AddAilments(frame.stage);
  const Level level{frame, foot};
  Tools tools = AddTools(frame);
  WireIce(level, tools);
  WireWashing(level, tools);
  WirePulling(level, tools);
  WireCreams(level, tools);
  WireGash(level, tools);
  auto& worried = frame.stage.Add<WorriedWhileSharpThingsIn>();
  worried.controller = frame.toolController;
  worried.firstToolAfterThem = tools.tube.node();
  AddLevelCurtain(scene);
}

}  // namespace foot
