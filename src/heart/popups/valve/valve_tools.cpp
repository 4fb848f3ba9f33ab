/*
 * Hands the operation from tool to tool and holds the moves the tools share. EnableTool arms a
 * tool, sends the earlier one away and starts Arrive, which brings the new one in; that tool later
 * calls EnableTool with the next step. Arrive reads `tool` after its wait, so it acts on whichever
 * tool is current by then. The two touch classes at the end stay outside this sequence.
 */
#include "heart/popups/valve/valve_tools.h"

#include "heart/common/sounds.h"
#include "heart/common/tool_sequencer.h"
#include "heart/popups/hs_popup_manager.h"

namespace heart {

void VALVE_Tools::OnCreate() {
  handSpeed_ = 350 / kPixelsPerWorldUnit;
  EnableTool(kSpray);
  _popupManager = Find<HS_PopupManager>();
}

void VALVE_Tools::EnableTool(int step) {
  tool = tools.at(step);
  tool->BringToFront();
  tool->tag = ValveTool::kArmedTag;
  // The new valve stays where it was put.
  if (step != kSpray && step != kNeedle) {
    // For kScissors, step 2, this is the clip tool at index 1. The spray has no predecessor, and
    // index -1 must not be read.
    Node& previous = *tools[step - 1];
    MoveTo(previous, {kOutOfSightX, previous.LocalPosition().y},
           {.time = 0.3f, .delay = 0.26f, .ease = Ease::InBack, .local = true});
  }
  StartRoutine(&VALVE_Tools::Drager_hint, step);
  StartRoutine(&VALVE_Tools::Arrive);
}

Routine VALVE_Tools::Arrive() {
  co_await Seconds(0.5f);
  BringIn({0, tool->LocalPosition().y}, 0.3f);
  tool->Require<ValveTool>().OnArrived();
}

void VALVE_Tools::DisbaleHint(int index) {
  hints.at(index)->SetActive(false);
  HideHand();
}

void VALVE_Tools::ChangeScene() { _popupManager->StartRoutine(&HS_PopupManager::CloseHeartAorta); }

void ValveTool::OnStart() {
  PopupTool::OnStart();
  _manager = Find<VALVE_Tools>();
}

void ValveTool::OnPickedUp() {
  _manager->ShowHint(0);
  _manager->HideHand();
}

void ValveTool::SettleOn(Node& target, Landing pose) {
  LandOn(target);
  GlideTo(node(), pose, 0.2f);
  _manager->DisbaleHint(0);
}

// Callers that await this resume `pause` + 0.31 s later, so ComeHome(1) takes 1.31 s, with the
// picture already changed.
Routine ValveTool::ComeHome(float pause) {
  RotateTo(node(), {}, Steadily(0.2f));
  co_await Seconds(pause);
  Sounds().particlesEffect();
  _manager->PlayFinishParticles(*node().Parent());
  ReturnToTray();
  co_await Seconds(0.31f);
  ChangeImages();
}

void VALVE_TouchTools1::Drag() {
  if (IsFrozen()) return;
  StopTweens(node(), TweenKind::Move);
  FollowPointer();
}

void VALVE_TouchTools1::EndDrag() {
  if (!IsFrozen()) MoveTo(node(), returnPosition, {.time = 0.25f, .local = true});
}

void VALVE_TouchTools2::OnCreate() {
  VALVE_TouchTools1::OnCreate();
  inHand = node().ChildAt(0);
}

void VALVE_TouchTools2::BeginDrag() {
  if (!IsFrozen()) TakeUp();
}

void VALVE_TouchTools2::EndDrag() {
  VALVE_TouchTools1::EndDrag();
  // The picture changes shortly before the 0.25 s glide ends.
  ChangeImagesAfter(0.23f);
}

}  // namespace heart
