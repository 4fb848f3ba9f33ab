#include "general_hospital/scenes/shoulder_scene.h"

#include "general_hospital/scenes/level_frame.h"
#include "general_hospital/scenes/ward.h"
#include "general_hospital/shoulder/shoulder_steps.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

// In canvas units. The graze is up on her left shoulder blade, towards the round of her shoulder;
// the bottle pours and the spray sprays on it from where their steps settle them.
constexpr Vec2 kWound{-110, 140};
constexpr Vec2 kBigZit{170, 10};
constexpr Vec2 kSmallZit{140, -140};

std::string Art(std::string_view name) { return fmt::format("general_hospital/shoulder/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

struct Spot {
  Ref<Node> zit, splash, liquid, gel;
};

Spot AddSpot(Node& body, Vec2 place, bool big) {
  // Small, so that only the nozzle laid on a spot gels it, and the gel comes out on it.
  body.Sprite(big ? "ChalaBig" : "ChalaSmall", Art("spot")).At(place).BoxTrigger({20, 20});
  Node& liquid = body.Sprite(big ? "Liquid1" : "Liquid2", Art("liquid")).At(place);
  liquid.BoxTrigger({70, 50}).SetActive(false);
  Node& gel = body.Sprite(big ? "Gel" : "Gel1", Art("gel")).At(place);
  Node& zit =
      body.Sprite(big ? "BigZit" : "SmallZit", Art(big ? "zit_big" : "zit_small")).At(place);
  zit.BoxTrigger({40, 40});  // small, so the bud dabs on its head
  Node& splash =
      body.Sprite(fmt::format("Splash{}", big ? 1 : 2), Art("splash")).At(place).Scaled(0);
  return {zit, splash, liquid, gel};
}

struct ShoulderParts {
  Spot big, small;
  Node& wound;
  Node& redness;
  Node& veins;
  Node& antiseptic;
};

ShoulderParts AddShoulder(const LevelFrame& frame) {
  Node& body = frame.body;
  Node& redness = body.Sprite("RedInjury", Art("redness")).At(kWound).BoxTrigger({60, 100});
  Node& wound = body.Sprite("Wound", Art("wound")).At(kWound).Tagged("Chalay").BoxTrigger({90, 60});
  Node& veins = body.Sprite("Veins", Art("veins")).At(kWound);
  SetAlpha(veins, 0.8f);
  Node& antiseptic = body.Sprite("LiquidOnCut", Art("antiseptic")).At(kWound).BoxTrigger({100, 70});
  return {AddSpot(body, kBigZit, true),
          AddSpot(body, kSmallZit, false),
          wound,
          redness,
          veins,
          antiseptic};
}

Node& AddTool(const LevelFrame& frame, ToolLayout layout, std::vector<int> objects,
              std::vector<int> images, float held = 0.7f) {
  Node& tool = AddToolNode(frame, layout);
  AddOwnDrag(frame, tool,
             {.held = held,
              .released = layout.restScale,
              .slot = layout.slot,
              .objects = std::move(objects),
              .images = std::move(images)});
  return tool;
}

void AddZitTool(const LevelFrame& frame, const ShoulderParts& parts) {
  Node& tool = AddTool(frame,
                       {.name = "Zit",
                        .picture = Tool("zit_tool"),
                        .trigger = {40, 40},
                        .tip = {0, 0},  // its soft tip
                        .hitArea = {200, 300},
                        .finger = {50, -110},  // on its stick, below and right of the tip
                        .slot = {0, 70, 0},
                        .first = true},
                       {0, 1}, {});
  auto& step = tool.Add<ZitCollision>();
  step.bigZit = parts.big.zit;
  step.smallZit = parts.small.zit;
  step.splash1 = parts.big.splash;
  step.liquid1 = parts.big.liquid;
  step.splash2 = parts.small.splash;
  step.liquid2 = parts.small.liquid;
  // Its sparkle bursts on the two spots it has just popped, between them, not on the sore patch
  // that is still to be treated.
  step.Chalay = frame.body.Child("PoppedSparkle").At((kBigZit + kSmallZit) / 2.f);
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.zit = tool;
}

void AddTissues(const LevelFrame& frame, const ShoulderParts& parts) {
  Node& tissue = AddTool(
      frame, {.name = "ShoulderTissue", .picture = Tool("tissue"), .slot = {0, 30, 0}}, {}, {0, 1});
  HoldAtMiddle(tissue);
  auto& wipe = tissue.Add<ShoulderTissueCollision>();
  wipe.dirtyTissue = AddDirtLayer(tissue, Tool("tissue_wet"));
  wipe.liquid1 = parts.big.liquid;
  wipe.liquid2 = parts.small.liquid;
  wipe.particle = AddSparkle(frame.sparkles);
  wipe.particle->node().At(kBigZit);
  frame.manager.tissue = tissue;

  Node& second = AddTool(
      frame, {.name = "ShoulderTissue1", .picture = Tool("tissue"), .slot = {0, 30, 0}}, {2}, {});
  HoldAtMiddle(second);
  auto& dry = second.Add<TissueAntisepticCollsion>();
  dry.liquidOnCut = parts.antiseptic;
  dry.veins = parts.veins;
  dry.dirtyTissue = AddDirtLayer(second, Tool("tissue_iodine"));  // brown with what it wipes up
  dry.particle = AddSparkle(frame.sparkles);
  frame.manager.tissue1 = second;
}

void AddGelAndIce(const LevelFrame& frame, const ShoulderParts& parts) {
  Node& tube = AddTool(frame,
                       {.name = "GelTube",
                        .picture = Tool("gel_tube"),
                        .trigger = {20, 20},
                        .tip = {-78, 40},  // the nozzle, down and left of the tube
                        .hitArea = {240, 260},
                        .finger = {20, 120},
                        // Drawn 120 above its node, so that at rest it lies across the middle of
                        // its tray, within the rim.
                        .slot = {0, -42, 0}},
                       {}, {0, 1});
  auto& gel = tube.Add<ShoulderTubeCollision>();
  gel.gel1 = parts.big.gel;
  gel.gel2 = parts.small.gel;
  gel.soothedSpot = Art("spot_soothed");
  gel.particle = AddSparkle(frame.sparkles);
  gel.particle->node().At(kSmallZit);
  frame.manager.tube = tube;

  // Big enough to fill its tray.
  Node& ice = AddTool(
      frame,
      {.name = "ShoulderIce", .picture = Tool("ice"), .slot = {0, 30, 0}, .restScale = 0.75f}, {2},
      {}, 1.15f);  // in the hand, as big as the sore it cools
  auto& cool = ice.Add<ShoulderIceCollision>();
  cool.redness = parts.redness;
  cool.particle = AddSparkle(frame.sparkles);
  frame.manager.ice = ice;
}

void AddAntiseptic(const LevelFrame& frame, const ShoulderParts& parts) {
  Node& bottle = AddBottle(frame, "Bottle", {0, 30, 0});
  // Held from below on the left, so that the hand stays off the wound while the bottle pours from
  // her shoulder.
  auto& pose = bottle.Add<HandPose>();
  pose.grip = {0, -60};
  pose.mirrored = true;
  AddOwnDrag(frame, bottle, {.slot = {0, 30, 0}, .objects = {3}});
  auto& pour = bottle.Add<ShoulderAntisepticCollision>();
  PointerEvents& pointer = bottle.Pointer();
  pointer.onDrag.Add(pour, &ShoulderAntisepticCollision::Dragged);
  pointer.onEndDrag.Add(pour, &ShoulderAntisepticCollision::Released);
  pour.capOnTray = UnseenCap(bottle);
  pour.LiquidOnCut = parts.antiseptic;
  pour.wound = parts.wound;
  pour.treatedLook = Art("wound_treated");
  // Straight down from its mouth, 75 above the wound, dying on the wound's middle.
  pour.liquidParticle = bottle.Child("Pour").At(0, 100).Add<Particles>(
      AntisepticDrops(1.5f, {0.33f, 0.5f}, {262, 278}, {40, 80}));
  pour.particle = AddSparkle(frame.sparkles);
  pour.particle->node().At(kWound);
  frame.manager.pyodine = bottle;
}

ShoulderSprayCollision& AddSpray(const LevelFrame& frame) {
  Node& tool = AddToolNode(frame, {.name = "ShoulderSpray",
                                   .picture = Tool("spray_left"),
                                   .trigger = {50, 50},
                                   .tip = {-50, 110},
                                   .finger = {0, -60},
                                   .slot = {0, 35, 0}});
  Particles& jet = kit::Spray(tool, 180, "Jet");  // from the nozzle, at the wound left of it
  // Small puffs that fly along the drawn mist and die on the graze, so that it stays in view.
  jet.style.duration = 0.5f;
  jet.style.life = {0.45f, 0.6f};
  jet.style.speed = {380, 520};
  jet.style.direction = {172, 188};
  jet.style.scale = {0.3f, 0.5f};
  jet.style.endScale = 2;
  jet.style.playOnEnable = false;
  jet.node().At(-48, 112).SetSiblingIndex(0);
  AddOwnDrag(frame, tool, {.slot = {0, 35, 0}, .objects = {3}});
  auto& step = tool.Add<ShoulderSprayCollision>();
  step.spraySprites = {Tool("spray_left"), Art("spray_misting")};
  step.puffLooks = {Art("wound_puffed1"), Art("wound_puffed2")};
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.spray = tool;
  return step;
}

}  // namespace

void BuildShoulder(Scene& scene) {
  LevelFrame frame = BeginLevel(scene, 4, Art("patient"));
  // She sits up in her bed by the ward's window, the heart monitor on its arm on the wall.
  // Both big enough to be seen at a glance beside her head.
  AddWard(
      frame,
      {.mattress = -300.f, .window = Vec2{-240, 405}, .monitor = Vec2{255, 320}, .scale = 0.66f});
  // A hand holds whatever tool is carried, and puts each away in its tray when it is done.
  frame.handHoldsTool = true;
  const ShoulderParts parts = AddShoulder(frame);
  AddImageHint(frame, 0, kBigZit, false, true);
  AddImageHint(frame, 1, kSmallZit, false, true);
  AddHint(frame, 2, kWound, 80);
  AddHint(frame, 3, kWound, 60);
  AddZitTool(frame, parts);
  AddTissues(frame, parts);
  AddGelAndIce(frame, parts);
  AddAntiseptic(frame, parts);
  ShoulderSprayCollision& spray = AddSpray(frame);
  // The spray's last puff leaves the wound clean and closing.
  // Mended: the wound fades to a blush, and the calmed spots go.
  spray.onHealed.Add([wound = Ref(parts.wound)] { wound->image().picture = Art("wound_healed"); });
  for (const char* spot : {"ChalaBig", "ChalaSmall", "Liquid1", "Liquid2", "Gel", "Gel1"}) {
    if (Node* calmed = frame.body.Descendant(spot)) {
      spray.onHealed.Add([calmed = Ref(*calmed)] { calmed->image().CrossFadeAlpha(0, 1); });
    }
  }
  // The back of her head fills the top left, so her portrait goes to the bottom left.
  EndLevel(frame,
           {.patient = "My shoulder hurts!",
            .nurse = "We'll fix it!",
            .portraitPlace = {-262, -528},
            // Clear of the sore and the spots on her back: she and her bubble over the window and
            // her head, the nurse on the blanket with hers above her, its tail at her.
            .intro = IntroPlace{.portrait = {-230, 380},
                                .bubble = {250, 20},
                                .ailment = {0, -190},
                                .portraitScale = 0.8f,
                                .nurse = Vec2{-240, -425},
                                .nurseBubble = Vec2{-125, -75}}},
           spray);
}

}  // namespace general_hospital
