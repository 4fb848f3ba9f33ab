#include "general_hospital/scenes/knee_scene.h"

#include "general_hospital/knee/knee_steps.h"
#include "general_hospital/narration.h"
#include "general_hospital/scenes/level_frame.h"
#include "general_hospital/scenes/ward.h"
#include "kit/kit.h"

namespace general_hospital {
namespace {

// In canvas units. The spray and the tube work on the cut from where their steps put them.
constexpr Vec2 kCut{0, 70};
// The bruise lies on the kneecap, far enough inside the leg's outline that the ice pack rubbing on
// it stays inside too.
constexpr Vec2 kBruise{50, 160};
constexpr float kBruiseScale = 0.9f;
constexpr float kPlasterWholeSeconds = 0.7f;

// The plaster's size on the knee as it lands, which is its size in the hand.
constexpr float kPlasterLanding = 0.62f;

std::string Art(std::string_view name) { return fmt::format("general_hospital/knee/{}", name); }
std::string Tool(std::string_view name) { return fmt::format("general_hospital/{}", name); }

struct KneeParts {
  Node& cut;
  Node& paste;
  Node& wrap;
};

KneeParts AddKnee(const LevelFrame& frame) {
  Node& cut = frame.body.Sprite("Cut", Art("cut")).At(kCut).BoxTrigger({120, 50});
  Node& paste = frame.body.Sprite("Paste", Art("paste")).At(kCut).Scaled(0);
  frame.body.Sprite("Blood", Art("blood")).At(kCut).BoxTrigger({130, 80});
  // Small, so that the pack is on it whenever it touches it.
  frame.body.Sprite("IceInjury", Art("bruise"))
      .At(kBruise)
      .Scaled(kBruiseScale)
      .BoxTrigger({40, 30});
  // Unseen until it lands, at the size the hand carries it, so that it only settles as it sticks.
  Node& wrap =
      frame.body.Sprite("Wrap", Art("wrap")).At(kCut + Vec2{-10, 0}).Scaled(kPlasterLanding);
  wrap.image().SetEnabled(false);
  return {cut, paste, wrap};
}

template <class Step>
Step& AddRubbing(const LevelFrame& frame, const ToolLayout& layout, int hint) {
  Node& tool = AddToolNode(frame, layout);
  AddDragged(frame, tool, hint);
  auto& step = tool.Add<Step>();
  step.particle = AddSparkle(frame.sparkles);
  return step;
}

void AddSpray(const LevelFrame& frame) {
  // As big as its tile lets it stand.
  ToolLayout layout = SprayLayout("Spray1", {0, 21, 0});
  layout.restScale = 0.58f;
  Node& tool = AddToolNode(frame, layout);
  // It stands just left of the cut at work, its nozzle a little down at it.
  Particles& mist = kit::Spray(tool, 0, "Mist");
  mist.style.duration = 0.6f;
  mist.style.playOnEnable = false;
  // A puff that reaches along the whole gash from its left end.
  mist.style.scale = {0.6f, 0.9f};
  mist.style.life = {0.5f, 0.8f};
  mist.node().At(48, 112).SetSiblingIndex(0);
  AddDragged(frame, tool, 2);
  auto& step = tool.Add<KneeSprayCollision>();
  step.spraySprites = {Tool("spray"), Tool("spray_on")};
  step.sprayedLook = Art("cut_clean");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.spray = tool;
}

void AddTube(const LevelFrame& frame, const KneeParts& knee) {
  // Small enough in its tile to lie inside it, across it.
  ToolLayout layout = TubeLayout("KneeTube", kKneeTubeSlot);
  layout.restScale = KneeTubeCollision::kRestScale;
  Node& tool = AddToolNode(frame, layout);
  AddDragged(frame, tool, 3).pointerOffset = {60, -40};
  auto& step = tool.Add<KneeTubeCollision>();
  step.tube = {Picture(Tool("knee_tube")), Picture(Tool("knee_tube_squeezed"))};
  step.tubePaste = knee.paste;
  step.soothedLook = Art("cut_soothed");
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.tube = tool;
}

void AddNeedle(const LevelFrame& frame, const KneeParts& knee) {
  // The strip it carries lies just where it lands, its middle on the tool's.
  Node& tool = AddToolNode(frame, {.name = "StitchNeedle",
                                   .picture = Art("strips_left_5"),
                                   .trigger = {30, 30},
                                   .hitArea = {200, 200},
                                   .finger = {0, 0}});
  AddDragged(frame, tool, 4);
  auto& step = tool.Add<KneeNeedleCollsion>();
  step.cut = knee.cut;
  for (int n = 1; n <= 5; ++n) step.stitches[n - 1] = Art(fmt::format("stitch_{}", n));
  for (int n = 1; n <= 5; ++n) step.stripsLeft[n - 1] = Art(fmt::format("strips_left_{}", n));
  step.inHand = Art("strip");
  step.usedUp = Tool("strips_row_0");  // the strips' box, shut
  // The deck waits in the tile, under the strip carried off it.
  Node& deck = frame.tray.Sprite("StripDeck", Art("strips_left_4")).At(tool.LocalPosition());
  deck.SetLocalScale(tool.LocalScale());
  deck.SetSiblingIndex(tool.SiblingIndex());
  deck.SetActive(false);
  step.deckInTile = deck;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.stitch = tool;
}

// A sticking plaster, as the one that lands on the knee.
KneeBandageCollsion& AddBandage(const LevelFrame& frame, const KneeParts& knee) {
  Node& tool =
      AddToolNode(frame, {.name = "Bandage", .picture = Art("plaster"), .restScale = 0.62f});
  AddDragged(frame, tool, 5);
  auto& step = tool.Add<KneeBandageCollsion>();
  step.bandage = knee.wrap;
  step.particle = AddSparkle(frame.sparkles);
  frame.manager.bandage = tool;
  // The plasters' box, shut, goes into its tile as the level ends, and leaves with the tray: no
  // rubbish is left in the tray while she laughs.
  // It comes from beside her knee, not out of the plaster.
  Node& beside = frame.body.Child("BesideTheKnee").At(260, 60);
  LeftInTileWaitsUnder(tool, AddLeftInTile(frame, beside, Tool("strips_row_0"), {0, 0, 0}, 0.8f));
  return step;
}

}  // namespace

void BuildKnee(Scene& scene) {
  const LevelFrame frame = BeginLevel(scene, 7, Art("patient"));
  // She sits up in her bed by the window, clear of her corner portrait, and the monitor.
  AddWard(frame, {.mattress = -420.f, .window = Vec2{-20, 350}, .monitor = Vec2{225, 330}});
  const KneeParts knee = AddKnee(frame);
  // Rings alone: a hand would sit on the tool at work.
  AddHint(frame, 0, kCut, 80, false);
  AddHint(frame, 1, kBruise, 60, false);
  for (const int hint : {2, 3, 4, 5}) AddHint(frame, hint, kCut, 70, false);

  auto& cotton = AddRubbing<KneeCottonCollisiom>(
      frame, {.name = "KneeCotton", .picture = Tool("cotton"), .first = true}, 0);
  cotton.dirtyCottonAlpha = AddDirtLayer(cotton.node(), Tool("cotton_red"));
  frame.manager.cotton = cotton.node();
  // Held at its middle, which it presses on the bruise.
  auto& ice = AddRubbing<KneeIceCollision>(frame,
                                           {.name = "Ice",
                                            .picture = Art("ice_pack"),
                                            .trigger = {24, 24},
                                            .hitArea = {170, 170},
                                            .finger = {0, 0},
                                            .restScale = 1.05f},  // filling its tile
                                           1);
  ice.fullSize = kBruiseScale;
  frame.manager.ice = ice.node();
  AddSpray(frame);
  AddTube(frame, knee);
  AddNeedle(frame, knee);
  KneeBandageCollsion& bandage = AddBandage(frame, knee);
  // She smiles once the plaster has grown over the cut, which it has all but done as it overshoots.
  EndLevel(frame,
           {.patient = "I hurt my knee!",
            .nurse = "Let's fix it!",
            .smilesAfter = kPlasterWholeSeconds,
            // She grows in her corner as she smiles, clear of the knee and the monitor, to laugh
            // before the popup opens.
            .laughsAfter = 0.3f,
            .joyScale = 1.6f,
            .joyPlace = Vec2{-215, 395},
            // Her portrait goes above the thigh, with her words up and right of it, their tail
            // pointing down at her, clear of the knee and of the settings button; the picture of
            // what hurts beside the knee, and the Ready
            // button left of the tray, off her shoe, under the nurse, who stands a little higher
            // for it.
            .intro = IntroPlace{.portrait = {-230, 240},
                                .bubble = {216, 198},
                                .ailment = {254, -158},
                                .portraitScale = 0.7f,
                                .nurse = Vec2{-220, -205},
                                .readyAcross = -232.f}},
           bandage);
}

}  // namespace general_hospital
