#include "general_hospital/knee/knee_steps.h"

#include "general_hospital/keys.h"
#include "shell/drag_tool.h"

namespace general_hospital {
namespace {

constexpr float kRubStep = 0.05f;

// The end of the cotton's and the ice pack's steps: home to where the drag began, frozen.
void SendBack(Node& tool) {
  tool.tag = shell::kNotMoveTag;
  tool.Require<Collider>().SetEnabled(false);
  tool.SetLocalScale(Uniform(0.5f));
  MoveTo(tool, tool.Require<ItemsDrag>().ItemPos, Evenly(0.25f));
}

}  // namespace

void KneeCottonCollisiom::OnTriggerBegin(Node& other) {
  if (other.name != "Blood") return;
  sounds().RubbingSound();
  AddAlpha(*dirtyCottonAlpha, kRubStep);
  AddAlpha(other, -kRubStep);
  if (AlphaOf(*dirtyCottonAlpha) < 1) return;
  SendBack(node());
  Sparkle(other, {0, 0, -90});
  manager().ActiveKneeIce();
}

void KneeIceCollision::OnTriggerBegin(Node& other) {
  if (other.name != "IceInjury") return;
  AddAlpha(other, -kRubStep);
  other.SetLocalScale(Uniform(fullSize * (0.6f + 0.4f * std::max(AlphaOf(other), 0.f))));
  if (AlphaOf(other) > 0) return;
  SendBack(node());
  Sparkle(other, {0, 0, -90});
  manager().ActiveKneeSpray();
}

void KneeTubeCollision::OnTriggerBegin(Node& other) {
  if (other.name != "Cut" || node().tag == shell::kNotMoveTag) return;
  manager().ShowHint(3, false);
  Freeze();
  SwitchOwnTrigger(false);
  MoveTo(node(), {173, 419, 0}, Evenly(0.5f));  // its nozzle on the gash
  StartRoutine(&KneeTubeCollision::TubeAnim, Ref(other));
}

Routine KneeTubeCollision::TubeAnim(Ref<Node> cut) {
  co_await Seconds(0.7f);
  node().image().picture = tube[1];
  co_await Seconds(0.7f);
  node().image().picture = tube[0];
  sounds().TubeSound();
  ScaleTo(*tubePaste, Uniform(1), {.time = 1, .ease = Ease::OutBack, .local = true});
  co_await Seconds(1.5f);
  if (soothedLook) cut->image().picture = *soothedLook;
  // It soaks into the cut, going in as it fades, and leaves no ring of itself on the skin.
  constexpr float kSoakSeconds = 1.2f;
  tubePaste->Require<Image>().CrossFadeAlpha(0, kSoakSeconds);
  ScaleTo(*tubePaste, Uniform(0.5f), {.time = kSoakSeconds, .ease = Ease::InSine, .local = true});
  node().SetLocalScale(Uniform(kRestScale));
  MoveTo(node(), {0, 20, 0}, Evenly(0.5f));
  Sparkle(*cut, {0, 0, -90});
  manager().ActiveKneeStitch();
}

void KneeNeedleCollsion::OnTriggerBegin(Node& other) {
  // It keeps its trigger on its way home, so the fifth stitch ends the step and nothing after.
  if (other.name != "Cut" || stitchNo >= 5) return;
  cut->image().picture = stitches[stitchNo];
  sounds().StitchSound();
  if (++stitchNo < 5) return;
  // The last strip is on the knee: what is left of the deck, its backing, goes home.
  node().image().picture = usedUp;
  node().SetLocalScale(Uniform(0.5f));
  Freeze();
  MoveTo(node(), {0, 0, 0}, Evenly(1));
  Sparkle(*cut, {0, 0, -90});
  manager().ShowHint(4, false);
  manager().ActiveKneeBandage();
}

void KneeNeedleCollsion::OnLateUpdate() {
  // The last strip is laid: the step has put the picture away.
  if (stitchNo >= 5) {
    if (deckInTile) deckInTile->SetActive(false);
    return;
  }
  const auto* drag = node().Get<shell::DragTool>();
  const bool held = drag && drag->IsHeld();
  const Picture& shown = held ? inHand : stripsLeft[4 - stitchNo];
  if (!(node().image().picture == shown)) node().image().picture = shown;
  if (!deckInTile || !drag) return;
  // Away from its tile with one strip, the rest wait there, one fewer than before it was taken.
  const Vec3 off = node().LocalPosition() - drag->slotPosition;
  const bool away = held || std::abs(off.x) + std::abs(off.y) > 2;
  const int waiting = 4 - stitchNo;
  deckInTile->SetActive(away && waiting > 0);
  if (waiting > 0) deckInTile->image().picture = stripsLeft[waiting - 1];
}

void KneeNeedleCollsion::OnDisable() {
  if (deckInTile) deckInTile->SetActive(false);
}

void KneeBandageCollsion::OnTriggerBegin(Node& other) {
  if (other.name != "Cut" || node().tag == shell::kNotMoveTag) return;
  sounds().BandageSound();
  other.Require<Collider>().SetEnabled(false);
  Freeze();
  node().image().SetEnabled(false);
  bandage->image().SetEnabled(true);  // where the carried one was, at its size
  ScaleTo(*bandage, Uniform(0.7f), {.time = 1, .ease = Ease::OutBack, .local = true});
  Sparkle(other, {0, 0, -90});
  StartRoutine(&KneeBandageCollsion::SurgeryComplete);
  manager().TrayAnim(5);
  // Nothing else opens the last level.
  MyUtils::SetBool(MyConstants_Genral::LEVEL_8_UNLOCK, true);
  onHealed.Raise();
}

}  // namespace general_hospital
