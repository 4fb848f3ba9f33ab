/*
 * Turns the player's drags into steps of setting a bone: each tool reacts when its collider meets
 * a node with the right tag, then a routine waits out the animation and counts the step. Most
 * contacts count only while the tool is being dragged, and a used target usually loses its
 * collider so that it cannot count twice. When a tool's count reaches its target number, it
 * reports itself over, moves out and wakes the next tool. The tweezers and the plate work as a
 * pair: broken pieces go to the plate, the plate leaves and returns with clean ones, and those are
 * carried to the bone.
 */
#include "foot/tool_dirt/bone_tools.h"

#include "foot/tool_dirt/sound_controller_script.h"
#include "foot/tool_dirt/support.h"
#include "foot/tool_dirt/xray.h"

namespace foot::tool_dirt {
namespace {

void HappyVoice() {
  WithSound([](auto& sound) { sound.Play_FinishParticle(sound._happyString); });
}

void SetAll(const std::vector<Ref<Node>>& nodes, bool on) {
  for (const Ref<Node>& each : nodes) {
    if (each) each->SetActive(on);
  }
}

// Starts at the parent, so the piece itself is not tested, and climbs to the root. Grip hangs a
// held piece under the tweezers' picture, which is how it is found here.
bool IsHeldByATool(const Node& piece) {
  for (const Node* above = piece.Parent(); above; above = above->Parent()) {
    if (above->Get<MoveTool_Controller>() || above->Get<BoneTool>()) return true;
  }
  return false;
}

}  // namespace

// References set beforehand are kept, and only empty ones are looked up on the tool's own node. A
// subclass that overrides this must call it too, since Dragging and controller() use the reference
// without a check.
void BoneTool::OnCreate() {
  if (!thisGameObjectCollider) thisGameObjectCollider = node().Get<Collider>();
  if (!thisGameObjectMoveTool_Controller) {
    thisGameObjectMoveTool_Controller = node().Get<MoveTool_Controller>();
  }
}

// Does nothing on a tool that has no NextToolScript.
void BoneTool::HandOverAfter(float seconds) {
  if (auto* next = node().Get<NextToolScript>()) next->EnableNextToolAfter(seconds);
}

void HandPlateScript::OnTriggerBegin(Node& other) {
  // A piece still in the tweezers is not on the plate yet: the tweezers deliver it when they let
  // go.
  if (other.tag == tagtoCheck && !IsHeldByATool(other)) Deliver(other);
}

// Both the plate's own contact and the tweezers' let-go can report the same piece, so the list of
// delivered pieces makes a second call do nothing.
void HandPlateScript::Deliver(Node& piece) {
  if (std::ranges::find(delivered_, Ref(piece)) != delivered_.end()) return;
  delivered_.emplace_back(piece);
  SwitchOff(piece.Get<Collider>());
  // The piece becomes the plate's child before it moves, because the resting places are in the
  // plate's frame.
  piece.SetParent(node());
  if (!restingPlaces.empty()) {
    // The count is raised only afterwards, so the first piece takes place 0. With more pieces than
    // places they start over: with 3 places, the fifth piece has dirtCount 4 and goes to place 4 %
    // 3 = 1.
    MoveTo(piece, restingPlaces[dirtCount % restingPlaces.size()], Evenly(0.2f));
  }
  // An exact match, so the plate leaves once even if further pieces arrive.
  if (++dirtCount == totalDirtsToCollect) StartRoutine(&HandPlateScript::MoveOutLater);
}

Routine HandPlateScript::MoveOutLater() {
  // Longer than the 0.2 seconds a piece takes to reach its resting place, so the last one lies
  // still before the plate leaves.
  co_await Seconds(0.5f);
  MoveOut();
}

void HandPlateScript::MoveOut() {
  Vec3 out = node().LocalPosition();
  out.x = -500;
  auto options = Evenly(0.5f);
  options.onComplete = Bind(*this, &HandPlateScript::MoveIn);
  MoveTo(node(), out, options);
  // Runs as the slide starts, not when it ends; only MoveIn waits for the end.
  if (hasToDisableDirtOnMoveOut) DisableDirt();
  if (washBubbles) washBubbles->Play();
}

void HandPlateScript::MoveIn() {
  auto options = Evenly(0.5f);
  if (hasToEnableCleanDirtOnMoveIn) {
    EnableCleanDirt();
    options.onComplete = Bind(*this, &HandPlateScript::Sparkle);
  }
  MoveTo(node(), trayMoveInPosition, options);
}

void HandPlateScript::Sparkle() {
  if (!cleanSparkle) return;
  cleanSparkle->Play();
  WithSound([](auto& sound) { sound.Play_FinishParticle(""); });
}

void HandPlateScript::DisableDirt() { SetAll(dirtToMoveOut, false); }
void HandPlateScript::EnableCleanDirt() { SetAll(dirtToMoveIn, true); }

// Two flags choose the step: hasDirt says whether the jaws are full, and isPickingDirts says
// whether the broken pieces are all gone. Full jaws let go at the plate, or, in the second phase,
// at a place on the bone.
void BoneTweezerToolScript::OnTriggerBegin(Node& other) {
  if (!Dragging()) return;
  if (other.tag == dirtTag && !hasDirt) {
    WithSound([](auto& sound) { sound.Play_BoneTweezer(); });
    handPlate->node().SetActive(true);
    if (hasToEnableTweenOnTrigger) {
      if (auto* tween = other.Get<ScaleTweener>()) tween->SetEnabled(true);
      DisableHintOf(other);
    }
    Grip(other);
  } else if (other.tag == plateTag && hasDirt) {
    TurnJaw(rotationToLeaveDirt);
    thisGameObjectCollider->SetEnabled(false);
    controller().canMove = false;
    controller().isOnDirt = false;
    hasDirt = false;
    // The exchange empties gripped_ as it hands the piece over, so the tweezers keep no hold on a
    // delivered piece.
    if (gripped_) handPlate->Deliver(*std::exchange(gripped_, {}));
    if (!isPickingDirts) StartRoutine(&BoneTweezerToolScript::Remove);
  } else if (other.tag == cleanTag && !hasDirt) {
    cleanBone = other;
    Grip(other);
  } else if (other.tag == attachTag && hasDirt && isPickingDirts) {
    if (hasToEnableTweenOnTrigger && cleanBone) {
      if (auto* tween = cleanBone->Get<ScaleTweener>()) tween->SetEnabled(true);
    }
    TurnJaw(rotationToLeaveDirt);
    hasDirt = false;
    // The piece goes onto its place in this step, and the place takes no other.
    if (Ref<Node> piece = std::exchange(gripped_, {})) {
      if (auto* snap = piece->Get<BrokenBoneScript>()) snap->SnapOnto(other);
    }
    SwitchOff(other.Get<Collider>());
    StartRoutine(&BoneTweezerToolScript::Attach);
  }
}

void BoneTweezerToolScript::OnUpdate() {
  // Carried home with a piece, the tweezers hold it still: each later let-go off the dish brings it
  // home in their jaws again, in sight, as the first did, so it never vanishes with the tray look.
  if (hasDirt && !controller().isMovingBack) controller().isOnDirt = true;
}

void BoneTweezerToolScript::Grip(Node& piece) {
  // The tweezers' collider takes on the size of the piece, so contacts are then judged by what is
  // carried.
  if (const auto* size = piece.Get<Collider>()) thisGameObjectCollider->size = size->size;
  hasDirt = true;
  gripped_ = piece;
  TurnJaw(rotationToPickDirt);
  // Must come before the move, as dirtPositionOnTool is in the frame of movingBoneTweezer.
  piece.SetParent(*movingBoneTweezer);
  piece.SetSiblingIndex(0);
  MoveTo(piece, dirtPositionOnTool, Evenly(0.5f));
  controller().isOnDirt = true;
}

void BoneTweezerToolScript::TurnJaw(float degrees) {
  if (GO_TweezerHandle) RotateTo(*GO_TweezerHandle, {0, 0, degrees}, Evenly(0.1f));
}

Routine BoneTweezerToolScript::Remove() {
  controller().MoveBack();
  ++dirtstoRemoveCount;
  co_await Seconds(1);
  // With 3 pieces to remove, the first two runs end here and the third opens the second phase.
  if (dirtstoRemoveCount < numberOfDirtsToRemove) co_return;
  HappyVoice();
  isPickingDirts = true;
  // With its collider off, the plate can no longer take a clean piece out of the jaws as it is
  // lifted away.
  SwitchOff(handPlate->node().Get<Collider>());
}

Routine BoneTweezerToolScript::Attach() {
  TurnJaw(rotationToLeaveDirt);
  ++dirtstoAttachCount;
  co_await Seconds(1);
  // Unlike Remove, a run that ends here has not called MoveBack; only the last piece sends the
  // tweezers home.
  if (dirtstoAttachCount < numberOfDirtsToAttach) co_return;
  HappyVoice();
  controller().MoveBack();
  controller().ToolIsOver();
  co_await Seconds(1);
  controller().MoveOut();
  HandOverAfter(0.3f);
  MoveTrayOut();
}

// Whatever the target, the plate's own MoveIn follows the slide, so the plate ends at its own
// trayMoveInPosition.
void BoneTweezerToolScript::SlidePlate(Vec3 to) {
  auto options = Evenly(0.2f);
  options.onComplete = Bind(*handPlate, &HandPlateScript::MoveIn);
  MoveTo(handPlate->node(), to, options);
}

void BoneTweezerToolScript::MoveTrayOut() {
  Vec3 out = handPlate->node().LocalPosition();
  out.x = -500;
  SlidePlate(out);
  if (hasToDisableDirtOnMoveOut) DisableDirt();
}

void BoneTweezerToolScript::MoveTrayIn() {
  SlidePlate(trayMoveInPosition);
  if (hasToEnableCleanDirtOnMoveIn) EnableCleanDirt();
}

void BoneTweezerToolScript::DisableDirt() { SetAll(dirtToMoveOut, false); }
void BoneTweezerToolScript::EnableCleanDirt() { SetAll(dirtToMoveIn, true); }

// The position and rotation are in the bone's frame, so the clamp must already be the bone's
// child, as SetBone makes it.
void BoneSupportScript::SetClampPosition() {
  if (!thisTweezerHandle) return;
  thisTweezerHandle->SetLocalPosition(thisTweezerHandlePosition);
  thisTweezerHandle->SetLocalRotation(thisTweezerHandleRotation);
}

// With the default values the turn takes 0.5 seconds and SetBone waits 1, so the bone is at rest
// before the clamp leaves it. Keep timeToTween below timeToSetTheBone.
void BoneSupportScript::SetBonePosition() {
  RotateTo(node(), {0, 0, boneRotation}, Evenly(timeToTween));
}

void BoneTweezerToolScript_2::OnCreate() {
  BoneTool::OnCreate();
  dirtCount = 0;
}

void BoneTweezerToolScript_2::OnTriggerBegin(Node& other) {
  if (other.tag != tagtoCheck || !Dragging()) return;
  WithSound([](auto& sound) { sound.Play_BoneTweezer(); });
  SwitchOff(other.Get<Collider>());
  other.BringToFront();
  controller().StayOn(other);
  thisGameObjectCollider->SetEnabled(false);
  DisableHintOf(other);
  if (auto* support = other.Get<ToolDirtSupportScript>()) support->SetToolPosition(node());
  controller().canMove = false;
  // Set before the routine starts, since SetBone reads the bone from here.
  thisBone = other;
  StartRoutine(&BoneTweezerToolScript_2::SetBone);
}

Routine BoneTweezerToolScript_2::SetBone() {
  // The clamp must be the tool's first child. While it hangs under the bone it turns with it, and
  // it is put back at index 0 so that the next bone finds it here again.
  Ref<Node> clamp = node().ChildAt(0);
  clamp->SetParent(*thisBone);
  clamp->SetSiblingIndex(0);
  if (auto* bone = thisBone->Get<BoneSupportScript>()) {
    bone->thisTweezerHandle = clamp;
    bone->SetClampPosition();
    bone->SetBonePosition();
  }
  co_await Seconds(timeToSetTheBone);
  clamp->SetParent(node());
  clamp->SetSiblingIndex(0);
  controller().MoveBack();
  if (++dirtCount >= numberOfDirtsToRemove) {
    WithSound([](auto& sound) { sound.Play_FinishParticle(""); });
    controller().ToolIsOver();
    controller().MoveOut();
    HandOverAfter(0.3f);
  }
  co_await NextFrame();
}

void BrokenBoneScript::OnTriggerBegin(Node& other) {
  if (other.tag == tagtoCheck) SnapOnto(other);
}

// Called by the tweezers as they let go, or by the piece's own contact. The collider goes off
// first, and the new parent is set before the moves because their targets are in the place's
// frame.
void BrokenBoneScript::SnapOnto(Node& place) {
  SwitchOff(thisGameObjectCollider ? thisGameObjectCollider.get() : node().Get<Collider>());
  node().SetParent(place);
  RotateTo(node(), {0, 0, rotationAfterTrigger}, Evenly(0.5f));
  MoveTo(node(), positionAfterTrigger, Evenly(0.5f));
  CallAfter(3, &BrokenBoneScript::PlayClick);
}

void BrokenBoneScript::PlayClick() {
  WithSound([](auto& sound) { sound.Play_BoneTweezer(); });
}

void BonePlateSupportScript::EnablePlate() {
  if (!hasPlate || !thisPlate) return;
  WithSound([](auto& sound) { sound.Play_BonePlate(); });
  thisPlate->SetActive(true);
}

void BonePlateScript::OnTriggerBegin(Node& other) {
  if (other.tag != tagtoCheck || !Dragging()) return;
  SwitchOff(other.Get<Collider>());
  thisGameObjectCollider->SetEnabled(false);
  controller().canMove = false;
  // The carried plate vanishes in the same step as the fixed picture appears, so the two read as
  // one plate.
  node().SetActive(false);
  if (auto* target = other.Get<BonePlateSupportScript>()) target->EnablePlate();
  DisableHintOf(other);
  HandOverAfter(0.3f);
}

void ScrewSupportScript::EnableScrew() {
  if (!hasScrew || !thisScrew) return;
  WithSound([](auto& sound) { sound.Play_Screw(); });
  thisScrew->SetActive(true);
}

void ScrewScript::OnCreate() {
  BoneTool::OnCreate();
  // The count is shared by all screws, and each one created sets it back to 0. Create the whole
  // tray before the first screw is placed.
  dirtCount = 0;
}

void ScrewScript::OnTriggerBegin(Node& other) {
  if (other.tag != tagtoCheck || !Dragging()) return;
  other.BringToFront();
  SwitchOff(other.Get<Collider>());
  thisGameObjectCollider->SetEnabled(false);
  controller().canMove = false;
  DisableHintOf(other);
  if (GO_screwSprite) GO_screwSprite->SetActive(false);
  if (auto* hole = other.Get<ScrewSupportScript>()) hole->EnableScrew();
  // Met at the hole's rim, the screw drops into the hole's middle at once as it fixes.
  StopTweens(node(), TweenKind::Move);
  node().SetPosition(other.Position());
  // It shrinks to the standing screw's size over all the time it is still seen, a little short of
  // it, so that it is gone at that size, never in one step, and nothing brings it back.
  if (settleScale != 1) ScaleTo(node(), {settleScale, settleScale, 1}, Evenly(kSettling));
  // A zero settleAt means no further move. Otherwise the point goes from the hole's frame to the
  // world and then into the frame of the screw's parent, where MoveTo works.
  if (settleAt != Vec3{0, 0, 0} && node().Parent()) {
    MoveTo(node(), node().Parent()->WorldToLocal(other.LocalToWorld(settleAt)), Evenly(kSettling));
  }
  StartRoutine(&ScrewScript::Fix);
}

Routine ScrewScript::Fix() {
  co_await Seconds(kSeen);
  // Hidden by its scale, the node stays active while the rest of the routine runs.
  node().SetLocalScale({0, 0, 0});
  co_await Seconds(1);
  controller().isNotMoving();
  if (++dirtCount < numberOfDirtsToRemove) {
    co_await Seconds(0.2f);
    // The picture returns about 1.7 seconds after contact: 0.5 seen, 1 hidden and 0.2 more.
    if (GO_screwSprite) GO_screwSprite->SetActive(true);
    co_return;
  }
  co_await Seconds(1);
  controller().ToolIsOver();
  // The last screw sends the whole tray away, not just itself.
  if (Node* tray = node().Parent()) MoveTo(*tray, MoveTool_Controller::kOutPosition, Evenly(0.5f));
  HandOverAfter(0);
  co_await Seconds(0.3f);
  node().SetActive(false);
}

void ScrewDriverToolScript::OnCreate() {
  BoneTool::OnCreate();
  dirtCount = 0;
}

void ScrewDriverToolScript::OnTriggerBegin(Node& other) {
  if (other.tag != tagtoCheck || !Dragging()) return;
  SwitchOff(other.Get<Collider>());
  // The screw's first child shows only while it is being turned; Turn hides it again.
  if (other.ChildCount() > 0) other.ChildAt(0).SetActive(true);
  thisGameObjectCollider->SetEnabled(false);
  controller().canMove = false;
  controller().StayOn(other);
  controller().isOnDirt = true;
  DisableHintOf(other);
  WithSound([](auto& sound) {
    sound.Play_ScrewDriver();
    sound.Play_FinishParticle(sound._sadString);
  });
  if (auto* support = other.Get<ToolDirtSupportScript>()) support->SetToolPosition(node());
  StartRoutine(&ScrewDriverToolScript::Turn, Ref(other));
}

// Takes its own reference to the screw, which stays usable across the waits after the contact call
// has returned.
Routine ScrewDriverToolScript::Turn(Ref<Node> screw) {
  co_await Seconds(1);
  WithSound([](auto& sound) { sound.Stop_ScrewDriver(); });
  if (screw->ChildCount() > 0) screw->ChildAt(0).SetActive(false);
  controller().MoveBack();
  ++dirtCount;
  co_await Seconds(1);
  if (dirtCount < numberOfDirtsToRemove) co_return;
  WithSound([](auto& sound) {
    sound.Play_FinishParticle("");
    sound.Play_GoodJob();
  });
  controller().ToolIsOver();
  controller().MoveOut();
  // No next tool is woken here: the last screw closes the panel and shows the bandage instead.
  if (thisPanel) thisPanel->Send(&BoneBreakPanelScript::DisableBoneBreakPanel, 0);
  if (boneBandage) boneBandage->SetActive(true);
}

}  // namespace foot::tool_dirt
