/*
 * Assembles the second level: it adds the frame, the room and foot, the ailments and the tools,
 * then wires each tool to its targets, its hints and the tool that follows it. The turn passes
 * from the spray through gum tweezer, plate, syringe, cotton, lamp and the skin tools to the
 * washing tools, the bottle, the bowl and the dropper. Wiring needs the nodes to exist already, so
 * building comes first. Three small components defined here watch other nodes' state frame by
 * frame instead of being called: two show tap hands, and one fades the dry patch.
 */
#include "foot/surgeries/surgery2/scenes/surgery2_scene.h"

#include "foot/surgeries/common/kidney_dish.h"
#include "foot/surgeries/common/tool_building.h"
#include "foot/surgeries/surgery2/injection_cotton.h"
#include "foot/surgeries/surgery2/plate_tweezers.h"
#include "foot/surgeries/surgery2/potion.h"
#include "foot/surgeries/surgery2/scenes/layout.h"
#include "foot/surgeries/surgery2/skin_tools.h"
#include "foot/surgeries/surgery2/spray_script.h"
#include "foot/surgeries/surgery2/wash_tools.h"
#include "kit/kit.h"

namespace foot {
namespace {

// A tap hand on the waiting bottle, until it is tapped: it says what to do while the bottle waits.
class TapTheBottle final : public Component {
 public:
  // Must be set straight after the component is added, as the late update uses it unchecked.
  Ref<G2PotionBottle> bottle;

 private:
  // Child 0 is the hand that TapHint puts under this node, so the hint has to be made before this
  // runs. The state is compared first, so that the hand is switched on a change and not on each
  // frame.
  void OnLateUpdate() override {
    const bool waiting = bottle->node().IsActive() && !bottle->isClicked && bottle->IsWaiting();
    if (node().ChildAt(0).IsActive() != waiting) node().ChildAt(0).SetActive(waiting);
  }
};

// A hand on the recipe's first ingredient while the table is open, until that one is taken.
class StartWithTheFirst final : public Component {
 public:
  // One per recipe, onion first and coriander second; start_ uses the same order.
  std::array<Ref<Node>, 2> firsts;

 private:
  // The table counts as open for an ingredient when its node is active and its collider enabled.
  // The panel builds the ingredients with their colliders off, so no hand shows until one is
  // switched on. Should both qualify, the second recipe's wins, being looked at last.
  void OnLateUpdate() override {
    Node* first = nullptr;
    for (const Ref<Node>& one : firsts) {
      const Collider* trigger = one->Get<Collider>();
      if (one->IsActive() && trigger && trigger->IsEnabled()) first = one.get();
    }
    Node& hand = node().ChildAt(0);
    // The comparison picks the index: the first recipe's ingredient gives false, so 0, and the
    // second's gives true, so 1. With no candidate the test stops at the null pointer. The match
    // is exact, so the least drag hides the hand, and it returns if the ingredient is put back on
    // its very place.
    const bool show = first && first->LocalPosition() == start_[first == firsts[1].get()];
    // The ingredient and the hand have different parents, so the point, 30 right of and 40 below
    // the ingredient's middle, goes through world space into this node's frame.
    if (show) hand.SetLocalPosition(node().WorldToLocal(first->LocalToWorld(Vec3{30, -40, 0})));
    if (hand.IsActive() != show) hand.SetActive(show);
  }
  // The places are taken before anything is dragged, each in its own parent's frame, which is the
  // frame the later comparison reads.
  void OnStart() override {
    for (int i = 0; i < 2; ++i) start_[i] = firsts[i]->LocalPosition();
  }

  std::array<Vec3, 2> start_;
};

// Heals a third with every drop of the potion, the moment the drop lands on it: it fades and
// shrinks, and is gone with the last.
class SoothedByDrops final : public Component {
 public:
  // The dropper's falling drop. Whether its image is enabled is the one signal used: on means
  // falling, off again means landed.
  Ref<Image> drop;

 private:
  void OnUpdate() override {
    const bool falling = drop && drop->IsEnabled();
    // A landing is the frame where the image is off after having been on in the frame before. An
    // image that is off from the start therefore counts for nothing, and landings after the third
    // are ignored.
    if (falling_ && !falling && landed_ < 3) {
      ++landed_;
      // The three landings leave 2/3, 1/3 and 0. The alpha goes to those values, while the scale
      // goes to 0.85, 0.70 and 0.55, so it is the fade and not the shrinking that makes the patch
      // vanish.
      const float left = static_cast<float>(3 - landed_) / 3;
      node().image().CrossFadeAlpha(left, 0.3f);
      ScaleTo(node(), Vec3{0.55f + 0.45f * left, 0.55f + 0.45f * left, 1},
              {.time = 0.3f, .ease = Ease::OutBack, .local = true});
    }
    // Stored last, since the test above needs the value from the previous frame.
    falling_ = falling;
  }

  bool falling_ = false;
  int landed_ = 0;
};

}  // namespace
namespace {

using namespace surgery2;

using Level = SurgeryLevel<Ailments>;

// The order of the members is also the order in which the tools are created, because designated
// initialisers follow the declaration and are evaluated in turn. Moving a member here means moving
// its initialiser, and it changes which tool is added over which.
struct Tools {
  G2PotionBottle& bottle;
  G2DropperScript& dropper;
  SprayScript& spray;
  G2TweezerScript& gumTweezer;
  G2InjcetionScript& syringe;
  G2CottonScript& cotton;
  G2UVScript& uv;
  G2TweezerGreenLayerScript& layerTweezer;
  G2BlackHeadRemoverScript& remover;
  G2FilerScript& filer;
  G2TubeScript& tube;
  G2SoapScript& soap;
  G2ShowerScript& shower;
  G2TissueScript& tissue;
};

// The bottle and the dropper come first, so that the dropper lies over the bottle and under the
// tools before it. Of all, the spray is active at the start; the dropper waits, locked and unseen.
Tools AddTools(LevelFrame& frame) {
  return {
      .bottle = AddTool<G2PotionBottle>(
          frame, "PotionBottle", Art("bottle"),
          {.grip = {200, 260}, .gripCentre = {0, 40}, .followsFinger = false}),
      .dropper = AddTool<G2DropperScript>(
          frame, "Dropper", Art("dropper_1"),
          {.trigger = {60, 60}, .grip = {160, 300}, .gripCentre = {0, 100}}, true),
      .spray = AddTool<SprayScript>(
          frame, "Spray", Art("spray"),
          {.trigger = {100, 100}, .grip = {220, 300}, .gripCentre = {0, -60}}, true),
      .gumTweezer = AddTool<G2TweezerScript>(frame, "GumTweezer", Art("tweezer_tray"),
                                             {.trigger = {60, 60},
                                              .tip = kTweezerJaws,
                                              .grip = {300, 220},
                                              .gripCentre = {-40, 20},
                                              .restSize = 1.3f}),
      .syringe = AddTool<G2InjcetionScript>(
          frame, "Syringe", "foot/level1/syringe",
          // Smaller at rest, so that it lies within the basin's rim.
          {.trigger = {40, 40}, .grip = {200, 320}, .gripCentre = {0, 160}, .restSize = 0.75f}),
      .cotton = AddTool<G2CottonScript>(frame, "Cotton", {},
                                        {.trigger = {60, 60},
                                         .grip = {200, 320},
                                         .gripCentre = {0, 120},
                                         .lyingTurn = -80,
                                         .liesAt = {-115, 8}}),
      .uv = AddTool<G2UVScript>(frame, "UVLamp", Art("uv"),
                                {.trigger = {110, 110},
                                 .tip = {0, -60},
                                 .grip = {240, 320},
                                 .gripCentre = {0, 100},
                                 .lyingTurn = -80,
                                 .liesAt = {-85, 10}}),
      .layerTweezer = AddTool<G2TweezerGreenLayerScript>(frame, "LayerTweezer", Art("tweezer_tray"),
                                                         {.trigger = {60, 60},
                                                          .tip = kTweezerJaws,
                                                          .grip = {300, 220},
                                                          .gripCentre = {-40, 20},
                                                          .restSize = 1.3f}),
      .remover = AddTool<G2BlackHeadRemoverScript>(frame, "Remover", Art("remover"),
                                                   {.trigger = {50, 50},
                                                    .grip = {200, 320},
                                                    .gripCentre = {0, 150},
                                                    .lyingTurn = -80,
                                                    .liesAt = {-150, 5}}),
      .filer = AddTool<G2FilerScript>(frame, "Filer", Art("filer"),
                                      {.trigger = {70, 70},
                                       .grip = {200, 320},
                                       .gripCentre = {0, 160},
                                       .lyingTurn = -80,
                                       .liesAt = {-160, 5}}),
      .tube = AddTool<G2TubeScript>(frame, "Tube", "foot/level1/tube_closed",
                                    {.trigger = {50, 50},
                                     .tip = kNozzle,
                                     .grip = {320, 240},
                                     .gripCentre = {-90, -40},
                                     .restSize = 1.2f}),
      .soap = AddTool<G2SoapScript>(frame, "Soap", Art("soap"),
                                    {.trigger = {110, 80}, .grip = {260, 220}}),
      .shower = AddTool<G2ShowerScript>(
          frame, "Shower", "foot/level1/shower_tray",
          {.trigger = {100, 100}, .tip = {0, -30}, .grip = {340, 420}, .gripCentre = {120, 110}}),
      .tissue = AddTool<G2TissueScript>(frame, "Tissue", Art("tissue"),
                                        {.trigger = {100, 90}, .grip = {240, 240}}),
  };
}

// The picture in the hand, child 0 of the tool.
Node& InHand(SurgeryTool& tool, const Picture& picture) {
  // Made hidden, to be shown when the tool is held. Taking index 0 pushes children made earlier up
  // by one, so code that finds a tool's children by number depends on when this is called. The
  // node is returned so that the caller can place, turn or add to it.
  Node& held = tool.node().Sprite("InHand", picture).Hidden();
  held.SetSiblingIndex(0);
  tool.inHand = held;
  return held;
}

// Sets up the spray for the clouds, the tweezer for the gum, and the plate that serves both
// tweezers and leads on to the syringe and the remover.
void WireOpening(const Level& level, Tools& tools) {
  SprayScript& spray = tools.spray;
  Node& held = InHand(spray, Art("spray_hand"));
  spray.cap = held.Sprite("Nozzle", Art("spray_nozzle"));
  // The press of the nozzle: 14 down in 0.15 seconds. It is added disabled, as are the other
  // tweeners here, so building the level sets nothing moving.
  spray.cap->Add<PositionTweener>(Vec3{0, 0, 0}, Vec3{0, -14, 0},
                                  TweenerOptions{.time = 0.15f, .enabled = false});
  // Out of the nozzle, to the left and a little down, into the cloud beside the tilted can.
  Particles& mist = kit::Spray(held, 160, "Mist");
  mist.node().At(-34, 132).Turned(22).Scaled(1.5f);
  // Without this the mist would start as soon as the held picture is shown, before any spraying.
  mist.style.playOnEnable = false;
  spray.sprayParticle = mist;
  spray.node().Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, 20},
                                    TweenerOptions{.time = 0.3f, .enabled = false});
  // The clouds are placed on the stage but the can moves in the tray's frame, hence the
  // subtraction of kTrayPlace. The can stands 195 right of and 20 below its cloud: for the first,
  // at (-250, 470), that is (-55, 450) on the stage.
  for (int i = 0; i < 3; ++i)
    spray.sprayPositions[i] = Vec3(kClouds[i] + Vec2{195, -20} - kTrayPlace);
  // Places and nodes are paired by index, so kClouds and the ailments' clouds must keep the same
  // order. The same holds for the other calls of Rings.
  spray.hints = level.Rings(kClouds, level.foot.clouds, 120);
  spray.tweezer = tools.gumTweezer.node();

  G2TweezerScript& tweezer = tools.gumTweezer;
  // Shifts the held picture so that its own point (-132, 45) falls on the jaws' contact point.
  // With jaws at (-96, 49) the picture goes to (36, 4).
  InHand(tweezer, "foot/level1/tweezer").At(kTweezerJaws - Vec2{-132, 45});
  tweezer.gumInTweezer = Art("gum_pinched");
  tweezer.particleSpot = level.foot.gum;
  tweezer.cameraShake = StageShake(level.frame);
  // The plate must already carry its DishSlide, which Require fetches; the tweezer, the plate's
  // script and the layer tweezer work with the same one.
  tweezer.plateSlide = level.foot.plate.Require<DishSlide>();
  tweezer.hints = {level.Ring(kGum, 90)};
  auto& plate = level.foot.plate.Add<G2PlateScript>();
  plate.plate = tweezer.plateSlide;
  plate.tweezer = tweezer.node();
  plate.tweezerForLayer = tools.layerTweezer.node();
  plate.tweezerInHand = tweezer.inHand;
  plate.layerTweezerInHand = tools.layerTweezer.inHand;
  plate.injection = tools.syringe.node();
  plate.blackHeadRemover = tools.remover.node();
  // Six resting places in two rows of three, 55 apart. Index 0 gives (-55, 14), and index 4 gives
  // (0, -14), the middle of the lower row.
  for (int i = 0; i < 6; ++i) {
    plate.layersPositions[i] = Vec3{static_cast<float>(i % 3 - 1) * 55, i < 3 ? 14.f : -14.f, 0};
  }
  plate.tweezerGreenLayerScript = tools.layerTweezer;
  plate.gameManager = level.frame.gameManager;
  plate.toolController = level.frame.toolController;
}

// Sets up the tools from the syringe to the filer and links each to its follower, except that the
// layer tweezer's way on to the remover goes through the plate's script.
void WireCleaning(const Level& level, Tools& tools) {
  G2InjcetionScript& syringe = tools.syringe;
  syringe.node().Turned(70);
  // The tap hand becomes the syringe's child 0, the place that InHand gives to the held picture on
  // other tools; the syringe has no such picture.
  TapHint(syringe.node(), {90, 200}).SetSiblingIndex(0);
  syringe.injection = syringe.node().image();
  // The last picture is the one the syringe was created with, so the list ends at the look it
  // starts from.
  syringe.injectionSprite = {"foot/level1/syringe_2", "foot/level1/syringe_1",
                             "foot/level1/syringe"};
  syringe.tray = level.frame.tray;
  syringe.hints = level.Rings(kInfections, level.foot.infections, 80);
  syringe.node().Pointer().onClick.Add(syringe, &G2InjcetionScript::OnClick);
  syringe.cotton = tools.cotton.node();

  G2CottonScript& cotton = tools.cotton;
  // Held slanting down, so that the stick stays on the screen over the toenails.
  Node& held = InHand(cotton, "foot/level1/cotton_used").Turned(-150);
  // The clean swab is a child of the used one, so it is shown, moved and turned together with it.
  cotton.cleanCottonStick = held.Sprite("Clean", "foot/level1/cotton_clean").image();
  // The tool itself was added without a picture, so the stick lying in the tray is this child.
  cotton.cottonStick = cotton.node().Sprite("Stick", "foot/level1/cotton_fresh").image();
  cotton.hints = level.Rings(kNails, level.foot.plaques, 70);
  cotton.plaques = level.foot.plaques;
  cotton.UV = tools.uv.node();

  G2UVScript& uv = tools.uv;
  // The negative width mirrors the lamp. G2UVScript sets the same mirrored 0.6 again when a drag
  // ends and when the tool finishes, so a change of resting size has to be made in those places
  // too.
  uv.node().Scaled(-0.6f, 0.6f);
  Node& lamp = InHand(uv, Art("uv"));
  Image& rays = lamp.Sprite("Rays", Art("uv_rays")).image();
  rays.fill = Fill::FromTop;
  // Starts with no rays showing; UvRaysActive then fills them downwards from the lamp picture's
  // top and empties them again.
  rays.SetFillAmount(0);
  uv.UvRays = rays;
  uv.greenLayer = level.foot.patch;
  uv.crack = level.foot.crack;
  uv.layersGO = level.foot.layers.Require<CanvasGroup>();
  uv.hints = {level.Ring(kPatch, 170)};
  uv.tweezer = tools.layerTweezer.node();

  G2TweezerGreenLayerScript& tweezer = tools.layerTweezer;
  InHand(tweezer, "foot/level1/tweezer").At(kTweezerJaws - Vec2{-132, 45});
  tweezer.plateSlide = level.foot.plate.Require<DishSlide>();
  std::array<Vec2, 6> layers;
  std::array<Ref<Node>, 6> layerNodes;
  for (int i = 0; i < 6; ++i) {
    // kLayers is measured from the patch, so the patch's place is added to get a place on the
    // stage: (-20, 40) and (-100, 50) give (-120, 90) for the first. The layers node needs at
    // least six children, in the order of kLayers.
    layers[i] = kPatch + kLayers[i];
    layerNodes[i] = level.foot.layers.ChildAt(i);
  }
  tweezer.hints = level.Rings(layers, layerNodes, 50);

  G2BlackHeadRemoverScript& remover = tools.remover;
  InHand(remover, Art("remover"));
  remover.hints = level.Rings(kPimples, level.foot.pimples, 60);
  remover.filer = tools.filer.node();
  G2FilerScript& filer = tools.filer;
  InHand(filer, Art("filer"));
  filer.hints = level.Rings(kRashes, level.foot.rashes, 70);
  filer.tube = tools.tube.node();
}

// Sets up tube, soap, shower and tissue, each handing on to the next, with the tissue leading to
// the potion's bottle.
void WireWashing(const Level& level, Tools& tools) {
  G2TubeScript& tube = tools.tube;
  InHand(tube, "foot/level1/tube_open");
  tube.tray = level.frame.tray;
  // Each squeeze starts 150 to the right of its end, so (94, 88) gives (244, 88) and (87, 98)
  // gives (237, 98).
  for (int i = 0; i < 2; ++i) tube.tubePos[i] = Vec3(kSqueezeEnds[i] + kSqueezeLength);
  // The cap's moves stay, but it shows nothing: the tube has a flip nozzle and no cap to float
  // beside it.
  Node& cap = tube.node().Sprite("Cap", {}).At(kNozzle).Hidden();
  // A flip-top cap: it swings back onto the tube's shoulder, clear of the nozzle and the cream,
  // and stays on the tube.
  cap.Add<PositionTweener>(Vec3(kNozzle), Vec3(kNozzle + Vec2{36, 56}),
                           TweenerOptions{.time = 0.25f, .ease = Ease::OutCubic, .enabled = false});
  cap.Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, 0},
                           TweenerOptions{.time = 0.25f, .enabled = false});
  tube.cap = tube.node().Add<RemovableCap>();
  tube.cap->cap = cap;
  tube.hints = level.Rings(kCuts, level.foot.cuts, 100);
  tube.soap = tools.soap.node();

  G2SoapScript& soap = tools.soap;
  InHand(soap, Art("soap"));
  // The soap and the shower get the same foam node: its alpha carries the amount of lather from
  // one tool to the other.
  soap.soapBubble = level.foot.foam;
  Particles& suds = kit::Bubbles(*soap.inHand, "Suds");
  suds.node().Scaled(1.5f);
  soap.soapBubbleParticle = suds.node();
  suds.node().SetActive(false);
  soap.hints = {level.Ring(Vec2{0, 40}, 180)};
  soap.shower = tools.shower.node();

  G2ShowerScript& shower = tools.shower;
  InHand(shower, "foot/level1/shower_hand");
  Particles& water = kit::Drops(*shower.inHand, "Water");
  water.node().At(0, -40).Scaled(1.5f);
  water.style.playOnEnable = false;
  shower.showerParticles = water;
  shower.soapBubble = level.foot.foam;
  // The foam needs the shower's node to find which bubble is nearest the water. The component
  // itself must already be on the foam.
  level.foot.foam.Require<FoamBubbles>().shower = shower.node();
  shower.soapGameObj = level.foot.soapArea;
  shower.drops = level.foot.drops.Require<CanvasGroup>();
  shower.hints = {level.Ring(Vec2{0, 40}, 180)};
  shower.tissue = tools.tissue.node();

  G2TissueScript& tissue = tools.tissue;
  InHand(tissue, Art("tissue_hand"));
  // Each drop's ring goes with its drop, so that none is left on skin already wiped.
  std::vector<Ref<Node>> drops;
  // The rings are paired with kDrops by index, so the drops node must have one child for each
  // place there, in the same order.
  for (int i = 0; i < level.foot.drops.ChildCount(); ++i)
    drops.emplace_back(level.foot.drops.ChildAt(i));
  tissue.hints = level.Rings(kDrops, drops, 70);
  tissue.potionBottle = tools.bottle.node();
}

// Links the bottle, the recipe table, the bowl and the dropper. The bottle and the bowl share one
// veil and one panel root, so both act on the same table.
void WirePotion(const Level& level, Tools& tools, ViewVeil& veil) {
  G2PotionBottle& bottle = tools.bottle;
  bottle.veil = veil;
  const PotionPanel& panel = level.foot.panel;
  bottle.potionPanel = panel.root;
  bottle.bar1 = panel.bar1;
  bottle.bar2 = panel.bar2;
  bottle.potion1ingredients = panel.onionRecipe;
  bottle.potion2ingredients = panel.corianderRecipe;
  Node& tapBottle = level.frame.canvas.Child("TapTheBottle");
  // From the left, over the empty basin, so that the hand keeps clear of the patient's frame.
  TapHint(tapBottle, kTrayPlace + Vec2(bottle.FinalPos) + Vec2{-50, 40}, true);
  tapBottle.Add<TapTheBottle>().bottle = bottle;
  Node& startHere = panel.root.Child("StartHere");
  TapHint(startHere, {0, 0});
  // Both recipes must hold at least one ingredient, and the first in each list is the first to go
  // in.
  startHere.Add<StartWithTheFirst>().firsts = {panel.onionRecipe.front(),
                                               panel.corianderRecipe.front()};
  // Over the bottle, drawn to its size: the potion filling it from the bottom.
  Image& inBottle = bottle.node().Sprite("Potion", {}).image();
  inBottle.SetEnabled(false);

  auto& bowl = panel.bowl.Add<G2PotionMakingScript>();
  bowl.veil = veil;
  // The bursts follow the order onion, lavender, mint, coriander, lemon, rose. The recipes are cut
  // from that order in threes, so the first recipe's index 1 is the lavender, and the second's
  // index 1 is the lemon.
  bowl.onionParticle = panel.bursts[0];
  bowl.mintParticle = panel.bursts[2];
  bowl.corianderParticle = panel.bursts[3];
  bowl.lemonParticle = panel.bursts[4];
  bowl.roseParticle = panel.bursts[5];
  bowl.lavander = panel.onionRecipe[1];
  bowl.bowlFront = panel.bowlFront;
  bowl.mint = panel.onionRecipe[2];
  bowl.lime = panel.corianderRecipe[1];
  bowl.rose = panel.corianderRecipe[2];
  bowl.lavanderOnPotionBottle = panel.sprig;
  bowl.lavanderDrop = panel.sprigDrop;
  bowl.potionImage = panel.potion;
  bowl.potionBottle = inBottle;
  bowl.pour = panel.pour;
  bowl.pours = {Art("pour_1"), Art("pour_2")};
  bowl.potionPanel = panel.root;
  // The pictures are numbered from 1 and the arrays from 0, so index 0 takes potion_1 and index 5
  // takes potion_6.
  for (int i = 0; i < 6; ++i) {
    bowl.potions[i] = Art(fmt::format("potion_{}", i + 1));
    bowl.bottlePotions[i] = Art(fmt::format("bottle_potion_{}", i + 1));
  }
  bowl.ticks = panel.ticks;
  bowl.bottle = bottle.node();
  bowl.bottleWithoutCap = Art("bottle_open");
  bowl.droppers = {Art("dropper_1"), Art("dropper_2")};
  bowl.drops = {Art("drop_1"), Art("drop_2")};
  bowl.g2PotionBottle = bottle;

  G2DropperScript& dropper = tools.dropper;
  bowl.dropper = dropper.node();
  dropper.node().tag = shell::kNotMoveTag;
  // Hides the dropper's own picture while its node stays active.
  dropper.node().image().SetEnabled(false);
  Node& drop = dropper.node().Sprite("Drop", Art("drop_1"));
  drop.SetSiblingIndex(0);
  drop.image().SetEnabled(false);
  // Growing and falling both take half a second, so a drop reaches full size just as it arrives.
  // Changing one time without the other would break that.
  drop.Add<ScaleTweener>(Vec3{0.2f, 0.2f, 1}, Vec3{1, 1, 1},
                         TweenerOptions{.time = 0.5f, .enabled = false});
  drop.Add<PositionTweener>(Vec3{0, -10, 0}, Vec3{0, -kDropFalls, 0},
                            TweenerOptions{.time = 0.5f, .ease = Ease::InQuad, .enabled = false});
  // The tweeners are disabled and so do not place the drop yet; its size and position are set by
  // hand to match where both begin.
  drop.SetLocalScale({0.2f, 0.2f, 1});
  drop.At(0, -10);
  dropper.drop = drop;
  dropper.node().Add<RotationTweener>(Vec3{0, 0, 0}, Vec3{0, 0, -15},
                                      TweenerOptions{.time = 0.4f, .enabled = false});
  dropper.hints = {level.Ring(kFootSpot, 150)};
  dropper.onFoot = kDropperOnFoot;
  // The fingertip on the bulb's right, the hand below it, clear of the glass.
  dropper.hintToClick = TapHint(level.foot.hints, kTrayPlace + kDropperOnFoot + Vec2{125, 240});
  dropper.levelCompletePopup = level.frame.popup;
  dropper.node().Pointer().onClick.Add(dropper, &G2DropperScript::OnClick);
  // Where the drops land: a dry patch that each drop soothes a little more.
  Node& patch = level.foot.hints.Parent()->Sprite("DryPatch", Art("dry_patch")).At(kDryPatch);
  // On the skin, under the lather and the rinse's drops that lie over it, and under the mould's
  // flakes beside it.
  patch.SetSiblingIndex(std::min(level.foot.foam.SiblingIndex(), level.foot.patch.SiblingIndex()));
  // The patch follows the image that the dropper switches, so the dropper needs no knowledge of
  // the patch.
  patch.Add<SoothedByDrops>().drop = drop.image();
}

}  // namespace

// The ailments go on the frame's stage, and the tools are wired to both, which fixes the order of
// the first steps.
void BuildSurgery2(Scene& scene) {
  LevelFrame frame = AddLevelFrame(scene, 2);
  AddRoomAndFoot(frame);
  Ailments foot = AddAilments(frame.stage);
  const Level level{frame, foot};
  Tools tools = AddTools(frame);
  WireOpening(level, tools);
  WireCleaning(level, tools);
  WireWashing(level, tools);
  // The table comes and goes under a veil over the whole screen, the basin and the buttons too.
  WirePotion(level, tools, AddViewVeil(scene));
  AddLevelCurtain(scene);
}

}  // namespace foot
