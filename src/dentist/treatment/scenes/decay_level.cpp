/*
 * Builds the decay level: a brush for yellow films, pliers for a black tooth and a drill for two
 * holes. Each builder makes its tool and a layer of troubles for the tool's Index(), gives the
 * tool references to the nodes it needs, and subscribes the rest to events such as onWorkDone and
 * onFitted. The pliers' part has two stages: the pulled tooth goes to one dish, then a new tooth
 * from a second dish, kept in teethTray, goes into the gap. Guide-hand conditions are lambdas
 * called later, so they hold a Ref and not the builders' local references.
 */
#include "dentist/treatment/scenes/inner_view.h"
#include "dentist/treatment/scenes/stations.h"
#include "dentist/treatment/tools/drill.h"
#include "dentist/treatment/tools/pliers.h"
#include "dentist/treatment/tools/toothbrush.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr ToothPlace kBlackTooth = kUpperTeeth[kBigTooth];
constexpr std::array kYellowTeeth{kUpperTeeth[5], kUpperTeeth[6], kLowerTeeth[2], kLowerTeeth[3]};
// Both holes are in one tooth, so that the one tooth drilled and filled is all the decay there is.
constexpr Vec2 kDecayedTooth = kUpperTeeth[2].at;
constexpr std::array kHoles{kDecayedTooth + Vec2{-8, 12}, kDecayedTooth + Vec2{12, -14}};

// The new tooth on its hidden dish, and the gap that it goes into.
Node& AddNewTooth(const TreatmentRoom& room, Node& troubles) {
  Node& dish = AddDish(room, "TeethTray").Hidden();
  dish.Require<PositionTweener>().SetEnabled(true);
  Node& tooth = dish.Sprite("5Teeth", "dentist/decay/new_tooth").At(0, 12);
  auto& drag = tooth.BoxTrigger({50, 60}).WithBody().WithHitArea({150, 150}).Add<TeethAttachBack>();
  PointerEvents& pointer = tooth.Pointer();
  pointer.onBeginDrag.Add(drag, &TeethAttachBack::ObjectBeginDrag);
  pointer.onDrag.Add(drag, &TeethAttachBack::ObjectDrag);
  pointer.onUp.Add(drag, &TeethAttachBack::ObjectPointerUp);
  AddGuideHand(room.effects, tooth, "TeethAttach", [drag = Ref(drag)] { return drag->canMove; });

  Node& socket = AddOnTooth(troubles, "Socket", "dentist/decay/socket", kBlackTooth);
  // The gap has the picture of a whole tooth, switched off below, so that only the socket shows.
  // Its tag is the one that the guide hand above points to.
  socket.Sprite("Gap", "dentist/mouth/tooth").Tagged("TeethAttach").BoxTrigger({70, 90});
  auto& gap = socket.ChildAt(0).Add<TeethAttach>();
  gap.node().image().SetEnabled(false);
  gap.tray = dish;
  gap._gameplayMainManager = room.manager;

  // The ring comes on when the tooth is picked up, goes off when it is let go, and is destroyed
  // once the tooth fits.
  Node& ring = AddRings(room, {kBlackTooth.at}, 62);
  pointer.onBeginDrag.Add(ring, &Node::SetActive, true);
  pointer.onUp.Add(ring, &Node::SetActive, false);
  gap.onFitted.Add(ring, &Node::Destroy, 0.f);
  gap.onFitted.Add(AddFinishParticle(room.effects, kBlackTooth.at), &Node::SetActive, true);
  gap.onFitted.Add(room.mouth.face, &PatientMood::SetMood, kit::Mood::Calm);
  // Once its tooth is in, the dish is empty: it fades at once rather than wait over the chin
  // for its slide away.
  gap.onFitted.Add(dish.image(), &Image::CrossFadeAlpha, 0.f, 0.3f, Clock::Scaled);
  ReactTo(gap.onFitted, room, kit::Mood::Happy, 2);
  return dish;
}

void AddPliers(const TreatmentRoom& room) {
  auto& pliers = AddTrayTool<PlasBlackDirtTool>(room, kLeftOfThree,
                                                {.name = "Pliers",
                                                 .inTray = "dentist/decay/pliers_tray",
                                                 .held = "dentist/decay/pliers_open",
                                                 .working = "dentist/decay/pliers_gripping",
                                                 .tip = {0, 130}});
  // As the pulled tooth drops in the dish, their place in the tray shows them at once, ticked.
  Node& atRest = BarOf(room, pliers.Index()).Sprite("PliersAtRest", "dentist/decay/pliers_tray");
  atRest.At(kLeftOfThree).SetSiblingIndex(pliers.node().SiblingIndex());
  atRest.SetActive(false);
  pliers.onWorkDone.Add(atRest, &Node::SetActive, true);
  Node& dish = AddDish(room, "BlackDirtTray").Tagged(pliers.trayTag).BoxTrigger({170, 90});
  auto& tray = dish.Add<BlackDirtTray>();
  tray.dirt = dish.Sprite("Dirt", "dentist/decay/pulled_tooth").Scaled(0.8f).Turned(70).Hidden();
  pliers._blackDirtTray = tray;
  pliers.finishParticle = AddFinishParticle(dish, {0, 0});
  pliers.onWorkDone.Add(kit::TargetRing(dish), &Node::SetActive, false);

  Node& troubles = AddTroubles(room, pliers.Index());
  // The socket and gap go into this layer before the black tooth. Drawing follows the tree, so the
  // tooth covers them until it is pulled; made the other way round, they would cover the tooth.
  pliers.teethTray = AddNewTooth(room, troubles);
  Node& tooth = AddOnTooth(troubles, "BlackTooth", "dentist/decay/black_tooth", kBlackTooth);
  tooth.Tagged(pliers.pieceTag).BoxTrigger({64, 84});
  pliers.hint = kit::TargetRing(tooth, "TargetRing", 60).Hidden();

  AddGuideHand(room.effects, pliers, pliers.pieceTag);
  // A second hand for the second half of the job: it points to the dish, and only while the pliers
  // carry the tooth.
  AddGuideHand(room.effects, pliers.node(), pliers.trayTag,
               [pliers = Ref(pliers)] { return pliers->IsCarrying(); });
  ReactTo(pliers.onWorkBegun, room, kit::Mood::Ouch);
  // Not a laugh yet, with a gap where the tooth was: that waits for the new tooth. The pliers
  // themselves are done, though, and ticked off.
  ReactTo(pliers.onWorkDone, room, kit::Mood::Calm, 4);
  pliers.onWorkDone.Add(room.manager, &GameplayMainManager::TickOff, pliers.Index());
}

void AddYellowFilm(const TreatmentRoom& room, Node& troubles, TeethBrushTool& brush,
                   const ToothPlace& tooth) {
  // The trigger is narrow, so that even short strokes leave it and count again.
  Node& layer = AddOnTooth(troubles, "Yellow", "dentist/decay/yellow_film", tooth);
  auto& film = layer.Tagged("TeethYellownessCollider").BoxTrigger({30, 56}).Add<TeethYellowness>();
  film._teethBrushTool = brush;
  film.finishParticle = AddFinishParticle(room.effects, tooth.at, {60, 70});
  // Only the sign of the tooth's scale is taken: a y scale of -0.8 would give -1, which turns the
  // foam over at full size and moves the suds from -14 to 14.
  film.bubbleParticle = layer.Child("Foam").Scaled(1, glm::sign(tooth.scale.y)).Hidden();
  kit::Pulse(film.bubbleParticle->Sprite("Suds", "dentist/decay/foam").At(0, -14), 1.15f, 0.2f);
  kit::Bubbles(*film.bubbleParticle);
  film.onClean.Add(kit::TargetRing(*brush.hint, "TargetRing", 36).At(tooth.at), &Node::SetActive,
                   false);
  ReactTo(film.onClean, room, kit::Mood::Happy);
}

void AddBrush(const TreatmentRoom& room) {
  auto& brush = AddTrayTool<TeethBrushTool>(room, kMiddleOfThree,
                                            {.name = "Brush",
                                             .inTray = "dentist/decay/brush_tray_dry",
                                             .held = "dentist/decay/brush_paste",
                                             .working = "dentist/decay/brush_foam",
                                             .tip = {-70, 100},
                                             .tipSize = {20, 36}});
  brush.node().Tagged("TeethBrush");
  brush.spriteWithPaste = "dentist/decay/brush_tray_paste";
  brush.toothPastePanel = AddPastePanel(room, brush);
  // AddYellowFilm hangs a ring from brush.hint, so the hint must be set before the loop that adds
  // the films.
  brush.hint = room.hints.Child("Rings").Hidden();
  brush.hint->Add<kit::OneRingAtATime>();
  Node& troubles = AddTroubles(room, brush.Index());
  for (const ToothPlace& tooth : kYellowTeeth) AddYellowFilm(room, troubles, brush, tooth);

  // Neither of the brush's hands may show while the paste panel is up. Once it is gone, the first
  // shows while the brush needs paste, the second while it waits for work and is not resting.
  const auto uncovered = [brush = Ref(brush)] { return !brush->toothPastePanel->IsActive(); };
  AddGuideHand(room.effects, brush.node(), "",
               [uncovered, brush = Ref(brush)] { return uncovered() && brush->NeedsPaste(); });
  AddGuideHand(room.effects, brush.node(), "TeethYellownessCollider",
               [uncovered, brush = Ref(brush)] {
                 return uncovered() && brush->IsWaiting() && !brush->IsResting();
               });
}

void AddDrill(const TreatmentRoom& room) {
  auto& drill = AddTrayTool<TeethHoleRemoveTool>(room, kRightOfThree,
                                                 {.name = "Drill",
                                                  .inTray = "dentist/decay/drill_tray_0",
                                                  .tip = {-87, 183},
                                                  .tipSize = {60, 44}});
  // The lists for the two makes run in step with cordEnds below: entry 0 of each belongs to one
  // make, entry 1 to the other.
  drill.moveableSprite = {"dentist/decay/drill_0", "dentist/decay/drill_1"};
  drill.stationarySprite = {"dentist/decay/drill_tray_0", "dentist/decay/drill_tray_1"};
  drill.hint = AddRings(room, {kDecayedTooth}, 46);
  // Its cord runs from the stub drawn on each make back down into the tray.
  Node& cord = room.work.Sprite("DrillCord", "dentist/decay/drill_cord");
  cord.SetSiblingIndex(0);
  drill.cord = cord.Add<Hose>();
  drill.cord->tool = drill.node();
  drill.cord->fixedEnd = room.work.Child("DrillCordEnd").At(kRightOfThree + Vec2{20, -70});
  // Keeps the cord out of sight in the tray. Its ends there are about 80 apart for the first make
  // ({87, -113} less {20, -70} is {67, -43}) and about 49 for the second, both within 150.
  drill.cord->hiddenWithin = 150;
  // A soft cord that hangs a little, rather than a rod.
  constexpr int kCordPieces = 14;
  drill.cord->sag = 40;
  drill.cord->pieceLength = 50;
  for (int i = 0; i < kCordPieces; ++i) {
    drill.cord->pieces.push_back(
        {.rim = room.work.Sprite("DrillCordRim", "dentist/decay/drill_cord_rim"),
         .core = room.work.Sprite("DrillCordCore", "dentist/decay/drill_cord_core")});
  }
  // Each move to index 0 pushes the earlier ones up, so going from last to first leaves the pieces
  // in order. The cores go first and the rims after them: the rims end at 0 to 13 and the cores at
  // 14 to 27, so no rim cuts across a neighbour's core.
  for (int i = kCordPieces - 1; i >= 0; --i) drill.cord->pieces[i].core->SetSiblingIndex(0);
  for (int i = kCordPieces - 1; i >= 0; --i) drill.cord->pieces[i].rim->SetSiblingIndex(0);
  drill.cordEnds = {Vec2{87, -113}, Vec2{57, -102}};
  AddGuideHand(room.effects, drill, "BlackHoleCollider");
  ReactTo(drill.onWorkBegun, room, kit::Mood::Ouch, 3.5f);

  // Only one hole is drilled, and the filling mends the whole tooth.
  Node& holes = AddTroubles(room, drill.Index());
  Node& healed = room.effects.Child("Healed").Hidden();
  // Active itself under a hidden parent, so that showing healed is enough to bring it up.
  AddFinishParticle(healed, kDecayedTooth, {60, 70}).SetActive(true);
  // The name is made before number is raised: hole 1 has a full-size picture, hole 2 one at 0.7.
  // Only the picture is scaled, so both triggers stay 50 by 56.
  for (int number = 1; const Vec2 place : kHoles) {
    Node& hole = holes.Child(std::to_string(number)).At(place).Tagged("BlackHoleCollider");
    hole.BoxTrigger({50, 56})
        .Sprite("Cavity", "dentist/decay/cavity")
        .Scaled(number++ == 1 ? 1 : 0.7f);
  }
  // Both views get the same holes layer and the same effect, so the tooth can be finished from
  // either.
  drill.leftInnerViewTeeth = AddInnerView(room, "LeftInnerView", drill, holes, healed);
  drill.rightInnerViewTeeth = AddInnerView(room, "RightInnerView", drill, holes, healed);
}

}  // namespace

void AddDecayLevel(const TreatmentRoom& room) {
  AddBrush(room);
  AddPliers(room);
  AddDrill(room);
}

}  // namespace dentist
