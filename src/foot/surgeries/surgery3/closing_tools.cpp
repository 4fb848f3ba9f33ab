#include "foot/surgeries/surgery3/closing_tools.h"

#include "foot/shell/keys.h"
#include "foot/shell/scenes/frame.h"
#include "foot/shell/selection_script.h"
#include "foot/shell/sound_controller_foot.h"

namespace foot {
namespace {

constexpr float kForcepsInTheBasin = 0.6f;

}  // namespace

void G3ScrewScript::OnContact(Node& other) {
  if (other.tag != "Screw") return;
  HintController::HintDisable(hints);
  imageToMove = {};
  LetGo();
  Sounds().ScrewPlacingSound();
  Freeze();
  SwitchCollider(other, false);
  HintController::SwitchImage(other.ChildAt(0), false);
  other.image().SetEnabled(true);
  image().SetEnabled(false);
  node().SetLocalPosition(FinalPos);
  gameManager->EnableParticle(other);
  Sounds().FinishParticlesSound("");
  if (count-- != 1) {
    StartRoutine(&G3ScrewScript::ToolEnableAndTagChange);
  } else {
    StartRoutine(&G3ScrewScript::FinishTool);
  }
}

Routine G3ScrewScript::ToolEnableAndTagChange() {
  co_await Seconds(0.2f);
  image().SetEnabled(true);
  Unfreeze();
}

Routine G3ScrewScript::FinishTool() {
  // The last screw is in its hole: the empty basin goes, and comes back with the drill.
  toolController->PutAway(kRestsInTheBasin);
  for (std::size_t i = 0; i < hints.size(); ++i) {
    HintController::SwitchImage(*hints[i], true);
    hints[i]->SetActive(false);
    co_await Seconds(0.1f);
    SwitchCollider(*screwColliders[i], true);
  }
  co_await Seconds(1);
  HandOver(*drillMachine);
}

Routine G3DrillScript::DrillAnimation() {
  if (!IsHeld() && !drilling_) {
    Sounds().PauseSound();
    co_return;
  }
  Sounds().DrillSound();
  co_await Seconds(0.1f);
  drillInHand->image().picture = drills[0];
  co_await Seconds(0.1f);
  drillInHand->image().picture = drills[1];
  StartRoutine(&G3DrillScript::DrillAnimation);
}

void G3DrillScript::OnContact(Node& other) {
  struct Pose {
    std::string_view spot;
    Vec2 place;
    float degrees;
  };
  constexpr std::array<Pose, 5> kPoses{{{"Screw (1)", {56, -10}, 33.6f},
                                        {"Screw (2)", {-81, -56}, 22.8f},
                                        {"Screw (3)", {-36, -117}, 26.4f},
                                        {"Screw (4)", {77, -65}, 30},
                                        {"Screw (5)", {87, -216}, 27.3f}}};
  if (other.tag != "Screw") return;
  HintController::HintDisable(hints);
  Freeze();
  drilling_ = true;
  Wince();
  SwitchCollider(other, false);
  HintController::SwitchImage(other.ChildAt(0), false);
  LandOn(*foot);
  imageToMove = {};
  const auto pose = std::ranges::find(kPoses, other.name, &Pose::spot);
  if (pose == kPoses.end()) return;
  node().SetLocalPosition(Vec3(pose->place));
  node().SetLocalRotation({0, 0, pose->degrees});
  other.Require<ScaleTweener>().PlayForward();
  other.Require<RotationTweener>().PlayForward();
  StartRoutine(&G3DrillScript::BoolDisable, Ref(other));
  --count;
}

Routine G3DrillScript::BoolDisable(Ref<Node> spot) {
  co_await Seconds(1.5f);
  spot->Require<RotationTweener>().SetEnabled(false);
  // Driven home: the screw's head lies flush and bright in the plate.
  if (drivenScrew) spot->image().picture = drivenScrew;
  gameManager->EnableParticle(spot);
  Sounds().FinishParticlesSound("");
  drilling_ = false;
  co_await Seconds(0.5f);
  Freeze();
  node().SetParent(*tray);
  // Carried home upright, its bit below it as it leaves the screw, and laid down in the basin.
  if (lyingPicture) image().picture = drills[0];
  ShowHeldLook(false);
  node().SetLocalRotation({0, 0, 0});
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  if (lyingPicture) CallAfter(kHomeSeconds, &G3DrillScript::LieDown);
  if (count != 0) {
    StartRoutine(&G3DrillScript::TagChange);
  } else {
    // The last screw is in: the used drill lies in the basin, which waits for the forceps while
    // the wound closes, and then takes all three away.
    StartRoutine(&G3DrillScript::ForcepReverseAnimation);
  }
}

Routine G3DrillScript::TagChange() {
  co_await Seconds(1.5f);
  Unfreeze();
}

Routine G3DrillScript::ForcepReverseAnimation() {
  // The mended bone is seen a moment with its plate and screws; then the forceps let the wound's
  // edges come together over them, holding them to the end, so that the skin covers the repair
  // and none of it fades away in the open hole.
  co_await Seconds(kBeforeClosingSeconds);
  width = kWoundOpen.x;
  height = kWoundOpen.y;
  while (width != 0) {
    width -= 5;
    opening.ForMask->image().SetSize({width, height});
    opening.ForMask->Require<RectMask>().area = Rect::Around({0, 0}, {width, height});
    HoldTheEdges(*forcep1InHand, *forcep2InHand, width / kWoundOpen.x);
    co_await Seconds(0.01f);
    opening.OpenBody->SetSize({width, height});
  }
  // The forceps go back into the basin together as the cut shuts, so that neither rests on the
  // closed skin: each is lifted off the foot, a little nearer, out past the sole's edge on its own
  // side, and lies down flat in the bowl, clear of the drill's grip, the two side by side and a
  // little staggered, both the same way round as a pair put away, until the basin takes them away
  // and brings the stapler.
  struct Way {
    Ref<Node> forcep;
    Vec3 aside;    // beside the sole, clear of the heel, on the canvas
    Vec3 inBasin;  // across the bowl, in the tray, lying flat with their rings to the left
  };
  const std::array<Way, 2> ways{{{forcep1InHand, {-230, -470, 0}, {126, 35, 0}},
                                 {forcep2InHand, {250, -420, 0}, {152, -13, 0}}}};
  const Vec3 trayAt{kTrayPlace.x, kTrayPlace.y, 0};
  // They lie under the drill's node, which waits unseen in the basin, so that they go with it
  // when the basin takes it away.
  const auto inTheDrill = [&](Vec3 inTheTray) {
    return node().WorldToLocal(tray->LocalToWorld(inTheTray));
  };
  std::array<Vec3, 2> sizes{};
  for (std::size_t i = 0; i < ways.size(); ++i) {
    Node& forcep = *ways[i].forcep;
    forcep.SetParent(node());
    sizes[i] = forcep.LocalScale();
    MoveTo(forcep, inTheDrill(ways[i].aside - trayAt),
           {.time = 0.3f, .ease = Ease::OutCubic, .local = true});
    RotateTo(forcep, {0, 0, 0}, {.time = 0.3f, .local = true});
    ScaleTo(forcep, sizes[i] * 1.08f, {.time = 0.15f, .local = true});
  }
  co_await Seconds(0.3f);
  for (std::size_t i = 0; i < ways.size(); ++i) {
    Node& forcep = *ways[i].forcep;
    MoveTo(forcep, inTheDrill(ways[i].inBasin),
           {.time = 0.3f, .ease = Ease::InOutCubic, .local = true});
    // A little smaller, so that both lie inside the bowl's rim.
    ScaleTo(forcep, sizes[i] * kForcepsInTheBasin, {.time = 0.3f, .local = true});
  }
  co_await Seconds(0.35f);
  Sounds().PlateObjectsSound();
  gameManager->EnableParticle(foot);
  Sounds().FinishParticlesSound("");
  co_await Seconds(1);
  HandOver(*stapler);
}

void G3StaplerScript::OnContact(Node& other) {
  if (other.tag != "CutClose") return;
  HintController::HintDisable(stitchHints[count]);
  SwitchCollider(other, false);
  Freeze();
  imageToMove = {};
  LandOn(other);
  node().SetLocalPosition({48, -4, 0});
  Sounds().FinishParticlesSound(Sounds()._sadString);
  StartRoutine(&G3StaplerScript::StaplerAnimation);
}

Routine G3StaplerScript::StaplerAnimation() {
  staplerInHand->Require<RotationTweener>().PlayForward();
  co_await Seconds(0.2f);
  moveableStapler->Require<RotationTweener>().PlayForward();
  co_await Seconds(0.5f);
  Sounds().StitchesSound();
  cut->picture = stitchSprite[count];
  Wince();
  cut->SetNativeSize();
  moveableStapler->Require<RotationTweener>().PlayReverse();
  co_await Seconds(0.5f);
  staplerInHand->Require<RotationTweener>().PlayReverse();
  gameManager->EnableParticle(Ref(cut->node()));
  Sounds().FinishParticlesSound(Sounds()._happyString);
  StartRoutine(&G3StaplerScript::ToolBack);
  co_await Seconds(0.5f);
}

Routine G3StaplerScript::ToolBack() {
  ShowHeldLook(false);
  node().SetParent(*tray);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  // After the last stitch only until it is home.
  co_await Seconds(count == 7 ? 0.3f : 1.f);
  Unfreeze();
  if (++count != 8) {
    SwitchCollider(*stitches[count], true);
    co_return;
  }
  // The used stapler sinks into the basin with the tray, so that it does not wait there for the
  // popup; the cut is closed, and the patient wakes: his eyes open a moment, and then he laughs.
  if (toolController->patient) toolController->patient->SetMood(kit::Mood::Calm);
  Freeze();
  toolController->TrayReverseAnimation();
  co_await Seconds(0.3f);
  Cheer();
  co_await Seconds(0.3f);
  levelCompletePopup->LastPopUpScaleUp();
  Mark(4);
  SelectionScript::RemovePreviousPatient();
}

}  // namespace foot
