#include "general_hospital/scenes/ear_scene.h"

#include "general_hospital/ear/ear_places.h"
#include "general_hospital/ear/ear_steps.h"
#include "general_hospital/narration.h"
#include "general_hospital/scenes/level_frame.h"
#include "general_hospital/scenes/ward.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

using ear::kCanal;
using ear::kCut;
using ear::kDirtyPatch;
using ear::kLobe;
using ear::kPimple1;
using ear::kPimple2;
using ear::kSpot;
using ear::kWaters;
using ear::OnCanvas;
static_assert(ear::kTrayOnCanvas == kTrayPlace);

std::string Art(std::string_view name) { return fmt::format("general_hospital/ear/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

struct EarParts {
  std::array<Ref<Node>, 2> pimples;  // 1 and 2
  Node& budDirt;
  Node& spot;
  Node& cut;
  Node& paste;
  std::array<Ref<Image>, 3> stitches;
  Node& dirtyPatch;
  std::array<Ref<Node>, 3> waters;
  Node& redness;
};

EarParts AddEar(const LevelFrame& frame) {
  // Everything on the ear is in its own frame, drawn smaller round the ear's middle.
  Node& body = frame.body.At(ear::kFramePlace).Scaled(ear::kScale);
  // Small, so that the plaster carried to it is laid from over its middle, where it lands.
  Node& cut = body.Sprite("Cut", Art("cut")).At(kCut).BoxTrigger({40, 24});
  std::array<Ref<Image>, 3> stitches;
  // Three plasters side by side across the cut, each laid beside the one before, so that every
  // strip taken from the sheet is seen on her.
  const std::array<Vec3, 3> kPlasters{{{-56, 0, 84}, {0, 2, 90}, {56, 0, 96}}};
  for (int i = 0; i < 3; ++i) {
    stitches[i] = cut.Sprite(fmt::format("Stitch{}", i + 1), Art("stitch"))
                      .At(kPlasters[i].x, kPlasters[i].y)
                      .Turned(kPlasters[i].z)
                      .Scaled(0.845f)
                      .image();
    stitches[i]->SetEnabled(false);
  }
  std::array<Ref<Node>, 3> waters;
  for (int i = 0; i < 3; ++i) {
    waters[i] = body.Sprite(fmt::format("SplashTissue{}", i + 1), Art("water"))
                    .At(kWaters[i])
                    .BoxTrigger({50, 50});
  }
  EarParts parts{
      .pimples = {body.Sprite("InjectionInjury1", Art("pimple"))
                      .At(kPimple1)
                      .Tagged("Pimple")
                      .BoxTrigger({60, 60}),
                  body.Sprite("InjectionInjury2", Art("pimple"))
                      .At(kPimple2)
                      .Tagged("Pimple")
                      .BoxTrigger({60, 60})},
      .budDirt = body.Sprite("CottonBudDirt", Art("bud_dirt")).At(kCanal).BoxTrigger({50, 40}),
      .spot = body.Sprite("LaserSpot", Art("spot")).At(kSpot).BoxTrigger({44, 44}),
      .cut = cut,
      .paste = body.Sprite("Paste", Art("paste")).At(kCut).Scaled(0),
      .stitches = stitches,
      .dirtyPatch =
          body.Sprite("SprayDirt", Art("dirty_patch")).At(kDirtyPatch).BoxTrigger({140, 110}),
      .waters = waters,
      .redness = body.Sprite("IceInjury", Art("redness"))
                     .At(kLobe)
                     .BoxTrigger({50, 40})};  // small, so the ice first touches the swelling itself
  return parts;
}

void AddSyringe(const LevelFrame& frame, const EarParts& ear) {
  Node& tool = AddToolNode(frame, SyringeLayout("EarInjection", true));
  AddGrouped(frame, tool);
  auto& syringe = tool.Add<EarInjectionCollision>();
  syringe.hint1 = frame.manager.hints[0];
  syringe.hint2 = frame.manager.hints[1];
  syringe.waters = ear.waters;

  // Its pull hint comes from below, its fingertip on the thumb rest, as the hand that pulls it.
  // It empties into its cup on her blanket, left of the tray.
  const auto [fill, plunger, pull, cup] = AddSyringeParts(tool, {-200, -10});
  auto& pulling = plunger.Add<InjectionBackDrag>();
  pulling.dirt = fill;
  pulling.cup = cup;
  pulling.injectionBack = plunger;
  pulling.phoras[0] = ear.pimples[0];
  pulling.phoras[1] = ear.pimples[1];
  pulling.hintToClick = pull;
  pulling.injection = tool;
  pulling.phora = frame.body.Child("DrainedSparkle").At(60, 250);
  pulling._EarInjectionCollision = syringe;
  pulling.particle = AddSparkle(frame.sparkles);
  PointerEvents& pointer = plunger.Pointer();
  pointer.onBeginDrag.Add(pulling, &InjectionBackDrag::BeginDrag);
  pointer.onDrag.Add(pulling, &InjectionBackDrag::DragEarInjection);
  frame.manager.injection = tool;
}

void AddBud(const LevelFrame& frame, const EarParts& ear) {
  Node& tool = AddToolNode(frame, {.name = "CottonBud",
                                   .picture = Tool("bud_jar"),
                                   .trigger = {30, 30},
                                   .hitArea = {220, 240},
                                   .slot = {0, 27, 0}});
  auto& drag = tool.Add<ItemsDrag>();
  drag._HeadSurgeryGameManager = frame.manager;
  drag.restScale = 0.5f;
  drag.slotPosition = {0, 27, 0};
  drag.pointerOffset = {0, 40};
  drag.cottonBud = Tool("bud");
  drag.jar = Tool("bud_jar");
  // The jar stays on the tray with the buds left in it while one is out.
  drag.cottonBudStatic =
      frame.tray.Sprite("BudsLeft", Tool("bud_static")).At(0, 27).Scaled(0.5f).Hidden();
  PointerEvents& pointer = tool.Pointer();
  pointer.onBeginDrag.Add(drag, &ItemsDrag::CottonBeginDrag, 2);
  pointer.onDrag.Add(drag, &ItemsDrag::CottonBudDrag);
  pointer.onEndDrag.Add(drag, &ItemsDrag::CottonBudEndDrag, 2);
  auto& step = tool.Add<EarBudCollision>();
  step.dirt = ear.budDirt;
  step.waxOnBud = AddDirtLayer(tool, Tool("bud_wax"));
  step.usedJar = Tool("bud_jar_used");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.cottonBud = tool;
}

void AddLaser(const LevelFrame& frame, const EarParts& ear) {
  Node& tool = AddToolNode(frame, BigLaserLayout("Laser"));
  AddDragged(frame, tool, 3);
  RestsAsBigLaser(tool);
  auto& burn = ear.spot.Add<EarLaserCollision>();
  burn.openLaser = Tool("laser_big_on");
  burn.closeLaser = Tool("laser_big");
  burn.laser = tool;
  burn.particle = AddSparkle(frame.sparkles);
  frame.manager.laser = tool;
}

void AddTube(const LevelFrame& frame, const EarParts& ear) {
  Node& tool = AddToolNode(frame, TubeLayout("Tube", kMirroredTubeSlot));
  tool.SetLocalScale({-0.5f, 0.5f, 0.5f});
  auto& pulse = tool.Require<ScaleTweener>();
  pulse.from = {-0.5f, 0.5f, 0.5f};
  pulse.to = {-0.55f, 0.55f, 0.55f};
  ItemsDrag& drag = AddDragged(frame, tool, 4);
  drag.pointerOffset = {-60, -40};
  PointerEvents& pointer = tool.Pointer();
  pointer.onEndDrag.Clear();
  pointer.onEndDrag.Add(drag, &ItemsDrag::TubeEndDrag, 4);
  auto& step = tool.Add<EarTubeCollision>();
  step.tube = {Picture(Tool("knee_tube")), Picture(Tool("knee_tube_squeezed"))};
  step.tubePaste = ear.paste;
  step.soothedLook = Art("cut_soothed");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tube = tool;
}

EarSprayCollision& AddSpray(const LevelFrame& frame, const EarParts& ear) {
  // In the middle of its tile, two thirds of its height.
  ToolLayout layout = SprayLayout("Spray", {0, 28, 0});
  layout.restScale = 0.62f;
  layout.tip = {150, 110};  // where its mist lands, so that it stands beside the wax it sprays
  Node& tool = AddToolNode(frame, layout);
  AddDragged(frame, tool, 5);
  auto& step = tool.Add<EarSprayCollision>();
  Particles& jet = kit::Spray(tool, 0, "Jet");
  jet.style.playOnEnable = false;
  jet.node().At(48, 112);
  step.waterSpray = jet;
  step.sprayDirt = ear.dirtyPatch;
  step.waters = ear.waters;
  auto& shower = tool.Add<AudioSource>(Clip("general_hospital/shower"));
  shower.loop = true;
  step.audioShower = shower;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.spray = tool;
  return step;
}

void AddTissue(const LevelFrame& frame, const EarParts& ear) {
  Node& tool = AddToolNode(frame, {.name = "TissueEar", .picture = Tool("tissue")});
  AddGrouped(frame, tool);
  HoldAtMiddle(tool);
  auto& step = tool.Add<EarWaterCollision>();
  step.waters = ear.waters;
  for (std::size_t i = 0; i < step.rings.size(); ++i) step.rings[i] = frame.manager.hints.at(6 + i);
  step.waterTissue = AddDirtLayer(tool, Tool("tissue_wet"));
  step.splash = frame.body.Child("DrySparkle").At(kDirtyPatch);  // in the ear's frame
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tissue = tool;
}

void AddNeedle(const LevelFrame& frame, const EarParts& ear) {
  Node& tool = AddFineNeedle(frame, "EarNeedle", {0, 28, 0});
  ShowStripsLeft(tool, ear.stitches, "strips_", "plaster_held_big");
  // Held by the lower end of the plaster it carries (drawn round its tip, 45 above the node), so
  // that the hand is on what it lays.
  tool.Add<HandPose>().grip = {0, 8};
  AddOwnDrag(frame, tool, {.held = 1.3f, .released = 1, .slot = {0, 28, 0}, .hint = 10});
  auto& step = tool.Add<EarNeedleCollision>();
  step.stitches = ear.stitches;
  step.mendedLook = Art("cut_mended");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.stitch = tool;
}

EarIceCollision& AddIce(const LevelFrame& frame, const EarParts& ear) {
  // Big enough to fill its tray.
  Node& tool = AddToolNode(frame, {.name = "EarIce", .picture = Tool("ice"), .restScale = 0.8f});
  AddDragged(frame, tool, 9);
  // Held with the fingertip on its middle, pressing it onto the lobe.
  HoldAtMiddle(tool);
  auto& step = tool.Add<EarIceCollision>();
  step.redness = ear.redness;
  // Puffs and snowflakes of cold rise from it at every chill.
  step.smoke =
      tool.Child("Cold").Add<Particles>(ParticleStyle{.pictures = {"kit/puff", Art("snowflake")},
                                                      .colors = {Color::Hex(0xe6f6ff)},
                                                      .rate = 14,
                                                      .life = {0.6f, 1},
                                                      .area = {120, 40},
                                                      .direction = {70, 110},
                                                      .speed = {30, 60},
                                                      .scale = {0.3f, 0.5f},
                                                      .endScale = 2,
                                                      .playOnEnable = false});
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.ice = tool;
  return step;
}

}  // namespace

void BuildEar(Scene& scene) {
  LevelFrame frame = BeginLevel(scene, 8, Art("patient"));
  // Her head lies on its pillow on the bed's sheet.
  AddWard(frame, {.sheet = true, .window = {}, .monitor = {}});
  // A hand holds whatever tool is carried, and puts each away in its tray when it is done.
  frame.handHoldsTool = true;
  // The lips' taller tray, so that the syringe's nozzle lies inside its rim.
  frame.tray.image().picture = Tool("lip_tray");
  const EarParts ear = AddEar(frame);
  AddImageHint(frame, 0, OnCanvas(kPimple1), true, false);
  AddImageHint(frame, 1, OnCanvas(kPimple2), true, false);
  AddHint(frame, 2, OnCanvas(kCanal), 50,
          false);  // a hand would hide the thin bud that works there
  AddHint(frame, 3, OnCanvas(kSpot), 44);
  AddHint(frame, 4, OnCanvas(kCut), 50);
  AddHint(frame, 5, OnCanvas(kDirtyPatch), 80);
  for (int i = 0; i < 3; ++i) {
    // Gone with the water it points at.
    Node& hint = AddImageHint(frame, 6 + i, kWaters[i], true, false);
    hint.SetParent(*ear.waters[i]);
    hint.SetLocalPosition({0, 0, 0});
  }
  AddHint(frame, 9, OnCanvas(kLobe), 70);
  AddHint(frame, 10, OnCanvas(kCut), 50);
  AddSyringe(frame, ear);
  AddBud(frame, ear);
  AddLaser(frame, ear);
  AddTube(frame, ear);
  AddSpray(frame, ear);
  AddTissue(frame, ear);
  AddNeedle(frame, ear);
  EarIceCollision& ice = AddIce(frame, ear);
  // She stays worried under the ice until the last of the red has gone.
  EndLevel(frame,
           {.patient = "My ear is sore!",
            .nurse = "Let's take a look!",
            // Her portrait in the top corner, where her corner portrait comes, so that she leaves
            // over nothing that is treated.
            .intro = IntroPlace{.portrait = {-224, 432},
                                .bubble = {290, -30},
                                .ailment = {196, -340},  // on the rim, clear of the pimples
                                .portraitScale = 0.8f}},
           ice);
}

}  // namespace general_hospital
