#include "dentist/treatment/tools/free_tools.h"
#include "dentist/treatment/tools/hose.h"

#include "dentist/treatment/scenes/stations.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr Vec2 kDishSize{116, 180};

Picture Art(std::string_view name) { return fmt::format("dentist/free_tools/{}", name); }

template <class Tool>
Tool& AddFreeTool(const TreatmentRoom& room, Vec2 dish, const ToolLook& look, Vec2 target,
                  Vec2 targetSize) {
  room.troubles.Child(Tool::kTarget).Tagged(Tool::kTarget).At(target).BoxTrigger(targetSize);
  Tool& tool = AddDragTool<Tool>(room.freeTools, dish, look);
  tool._gameplayMainManager = room.manager;
  tool.moveableParent = room.work;
  tool.hint = AddRings(room, {target}, 60);
  tool.finishParticle = AddFinishParticle(room.effects, target);
  ReactTo(tool.onWorkBegun, room, kit::Mood::Calm, 7.5f);
  ReactTo(tool.onWorkDone, room, kit::Mood::Happy, 3);
  // Used once, it is ticked like the tray's tools; it may still be used again.
  // On the dish's corner towards the middle, clear of the screen's edge.
  const Vec2 corner{dish.x > 0 ? -40.f : 40.f, -54};
  Node& tick = room.freeTools.Sprite("Tick", "dentist/tray/tick").At(dish + corner);
  tool.onWorkDone.Add(kit::PopIn(tick.Scaled(0.6f)), &Tweener::SetEnabled, true);
  return tool;
}

// A tube from the tool to a fixed point, drawn under every tool that is carried.
Hose& AddHose(const TreatmentRoom& room, DragTool& tool, Vec2 onTool, Vec2 fixedEnd,
              Node* whileAway = nullptr) {
  // At home the tool's end lies this far from the fixed one, or nearer.
  const float atHome = glm::length(fixedEnd - tool.node().LocalPosition().xy() - onTool) + 40;
  Node& tube = room.work.Sprite(tool.node().name + "Hose", Art("hose"));
  tube.SetSiblingIndex(0);
  auto& hose = tube.Add<Hose>();
  hose.tool = tool.node();
  hose.onTool = onTool;
  hose.fixedEnd = room.work.Child(tool.node().name + "HoseEnd").At(fixedEnd);
  if (whileAway) hose.whileAway = *whileAway;
  hose.hiddenWithin = atHome;
  return hose;
}

void AddSuction(const TreatmentRoom& room) {
  // Where the straw's mouth comes to rest, and so what the water shrinks towards.
  constexpr Vec2 kDrain{60, -146};
  auto& suction = AddFreeTool<WaterMouthTool>(room, kRightOfTray,
                                              {.name = "Suction",
                                               .inTray = Art("suction_tray"),
                                               .held = Art("suction_held"),
                                               .tip = {-150, 106},
                                               .grabSize = kDishSize},
                                              kDrain, {200, 60});
  suction.spriteAnim1 = Art("suction_gulp_1");
  suction.spriteAnim2 = Art("suction_gulp_2");
  suction.mouthWaterGO = room.manager.mouthWaterGO =
      room.mouth.behindTeeth.Sprite("MouthWater", Art("water")).At(kDrain);
  room.manager.onMouthWaterBack.Add(suction, &WaterMouthTool::WaterIsBack);
  // Mended, he swallows: the mouth he is shown with at the end holds no water.
  DryMouthOn(room.manager.onCured, room);
  // Out of its dish, the straw leaves its pump standing there, joined to it by the hose.
  Node& pump = room.freeTools.Sprite("SuctionStand", Art("suction_stand")).At(kRightOfTray);
  AddHose(room, suction, {18, -50}, kRightOfTray + Vec2{0, 36}, &pump);
}

void AddOxygen(const TreatmentRoom& room) {
  auto& oxygen = AddFreeTool<CylinderOxygenTool>(room, kLeftOfTray,
                                                 {.name = "OxygenCylinder",
                                                  .inTray = Art("cylinder_tray"),
                                                  .held = Art("cylinder_held"),
                                                  .grabSize = kDishSize},
                                                 kNose, {130, 90});
  oxygen.oxygenParticles = kit::Bubbles(room.effects, "OxygenStream").node().At(kNose).Hidden();
  // The bottle stays on its stand by the tray; only the mask goes to his nose, on its tube.
  Node& stand = room.freeTools.Sprite("OxygenStand", Art("cylinder_stand")).At(kLeftOfTray);
  // Up beside his cheek and round to the nose: never across his mouth.
  Hose& hose = AddHose(room, oxygen, {-64, -18}, kLeftOfTray + Vec2{-6, 62}, &stand);
  // One soft curve, drawn out towards a point off his cheek, so that it bends rather than kinks.
  constexpr int kPieces = 18;
  hose.bend = room.work.Child("OxygenHoseBend").At(-400, 280);
  for (int i = 0; i < kPieces; ++i) {
    hose.pieces.push_back({.rim = room.work.Sprite("OxygenHoseRim", Art("hose_rim")),
                           .core = room.work.Sprite("OxygenHoseCore", Art("hose_core"))});
  }
  // Under every tool, every rim under every core.
  for (int i = kPieces - 1; i >= 0; --i) hose.pieces[i].core->SetSiblingIndex(0);
  for (int i = kPieces - 1; i >= 0; --i) hose.pieces[i].rim->SetSiblingIndex(0);
}

}  // namespace

void DryMouthOn(Event& mended, const TreatmentRoom& room) {
  mended.Add(*room.manager.mouthWaterGO, [](Node& water) {
    ScaleTo(water, Uniform(0),
            {.time = 0.4f, .onComplete = [&water] { water.image().SetEnabled(false); }});
  });
}

void AddFreeTools(const TreatmentRoom& room) {
  AddSuction(room);
  AddOxygen(room);
}

}  // namespace dentist
