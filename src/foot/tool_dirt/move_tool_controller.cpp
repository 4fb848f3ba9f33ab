#include "foot/tool_dirt/move_tool_controller.h"

namespace foot::tool_dirt {

void MoveTool_Controller::OnStart() { startingRotation = node().Rotation().z; }

void MoveTool_Controller::ObjectBeginDrag() {
  if (isMovingBack || !canMove || isBegin) return;
  isBegin = true;
  ShowHints(true);
  SetPulse(false);
  Grip();
  if (hasMoveAbleSprite && GO_movingSpriteObject) TakeUp();
  Mover().SetPosition(PointerWorld());
  SetStartingRotation();
}

void MoveTool_Controller::ObjectDrag() {
  if (isMovingBack || !isBegin || !canMove) return;
  Mover().SetPosition(PointerWorld());
}

void MoveTool_Controller::ObjectEndDrag() {
  if (isMovingBack || !isBegin || !canMove) return;
  if (isOnDirt) {
    if (GripIsOnPanel()) return;
    // Home with the piece it holds, still in the held look, to be carried on from its slot.
    keepsHeldLook_ = true;
  }
  Ungrip();
  TellPatient(GO_gameplayManager, &PatientMessages::CharacterIsNormal);
  MoveBack();
}

bool MoveTool_Controller::GripIsOnPanel() const {
  const auto* grip = node().Get<HitArea>();
  const auto* board = panel ? panel->Get<Image>() : nullptr;
  if (!grip || !board) return true;
  const Rect& own = grip->area;
  for (const Vec2 corner :
       {own.min, own.max, Vec2{own.min.x, own.max.y}, Vec2{own.max.x, own.min.y}}) {
    const Vec3 onPanel = panel->WorldToLocal(node().LocalToWorld(corner));
    if (!board->Area().Contains(onPanel.xy())) return false;
  }
  return true;
}

void MoveTool_Controller::Receive(std::string_view message) {
  if (message == "MoveIn") MoveIn();
  if (message == "MoveOut") MoveOut();
  if (message == "MoveBack") MoveBack();
  if (message == "CanInteract") CanInteract();
}

void MoveTool_Controller::StayOn(Node& dirt) {
  if (&Mover() == &node()) {
    LandOn(dirt);
    return;
  }
  LetGo();
  StopTweens(Mover(), TweenKind::Move);
  Mover().SetParent(dirt);
}

void MoveTool_Controller::Grip() { SwitchTrigger(true); }
void MoveTool_Controller::Ungrip() { SwitchTrigger(false); }

void MoveTool_Controller::ShowHints(bool on) {
  if (hints) hints->SetActive(on);
}

void MoveTool_Controller::CanInteract() {
  SetPulse(true);
  canMove = true;
}

void MoveTool_Controller::isNotMoving() {
  isBegin = false;
  canMove = true;
}

void MoveTool_Controller::ToolIsOver() {
  SetPulse(false);
  canMove = false;
  // A tool whose work is done and that lies back in its tray is put away there at once, so that
  // no used tool waits in the tray as if there were more to do, nor is seen through the next.
  if (!isBegin && !isMovingBack && node().IsActive()) Look().alpha = 0;
}

void MoveTool_Controller::MoveBack() {
  if (!isMovingBack) StartRoutine(&MoveTool_Controller::MoveBackRoutine);
}

Routine MoveTool_Controller::MoveBackRoutine() {
  isMovingBack = true;
  LetGo();
  Node& mover = Mover();
  mover.SetParent(*GO_stationaryParent);
  MoveTo(mover, stationaryPosition, Evenly(0.5f));
  RotateTo(mover, {0, 0, endingRotation}, Evenly(0.5f));
  co_await Seconds(0.5f);
  SetPulse(true);
  ShowHints(false);
  isNotMoving();
  if (hasToChangeImageOnEndDrag && !std::exchange(keepsHeldLook_, false)) ChangeImages();
  isOnDirt = false;
  isMovingBack = false;
}

void MoveTool_Controller::MoveOut() {
  StartRoutine(&MoveTool_Controller::SlideRoutine, kOutPosition, false);
}

void MoveTool_Controller::MoveIn() {
  StartRoutine(&MoveTool_Controller::SlideRoutine, stationaryPosition, true);
}

// A tool that leaves goes home into its tray, where its slot lies for it, and is seen all the way.
// One whose slot lies elsewhere runs to and from beyond the screen's left edge, but is seen only
// clear of it: it fades as its tip nears the edge and comes into sight as its tip leaves it, so no
// tool is ever seen cut by the edge. A tool that comes in from its waiting place in the tray fades
// in as it rises. A slide never brings back into sight a tool that fades on its way.
Routine MoveTool_Controller::SlideRoutine(Vec3 to, bool pulse) {
  const bool rises = pulse && glm::length(glm::vec3(node().LocalPosition() - WaitingPlace(to))) < 1;
  const bool home = glm::length(glm::vec3(to - stationaryPosition)) < 1;
  MoveTo(node(), to, Evenly(0.5f));
  if (pulse) SetPulse(true);
  sliding_ = true;
  CanvasGroup& look = Look();
  const auto seen = [this, home] {
    if (home) return 1.f;
    const float fromEdge = WorldToScreen(node().LocalToWorld({0, 0, 0})).x;
    return std::clamp((fromEdge - kFadeStart) / kFadeWidth, 0.f, 1.f);
  };
  for (float t = 0; t < 0.55f; t += DeltaTime()) {
    const float coming = rises ? std::min(1.f, t / kComeInTime) : 1.f;
    const float shown = std::min(seen(), coming);
    look.alpha = pulse ? shown : std::min(look.alpha, shown);
    co_await NextFrame();
  }
  look.alpha = pulse ? 1.f : std::min(look.alpha, seen());
  sliding_ = false;
}

CanvasGroup& MoveTool_Controller::Look() {
  auto* group = node().Get<CanvasGroup>();
  return group ? *group : node().Add<CanvasGroup>();
}

Routine MoveTool_Controller::FadeRoutine() {
  CanvasGroup& look = Look();
  for (float t = 0; t < 0.2f; t += DeltaTime()) {
    look.alpha = std::min(look.alpha, 1 - t / 0.2f);
    co_await NextFrame();
  }
  look.alpha = 0;
}

void MoveTool_Controller::SetStartingRotation() {
  RotateTo(node(), {0, 0, startingRotation}, Overshooting(0.5f, false));
}

void MoveTool_Controller::SetEndingRotation() {
  RotateTo(node(), {0, 0, endingRotation}, Overshooting(0.5f, false));
}

void MoveTool_Controller::ChangeImages() {
  if (hasMoveAbleSprite && GO_movingSpriteObject) ShowHeldLook(false);
}

void MoveTool_Controller_2::Grip() { GO_movingSpriteObject->Require<Collider>().SetEnabled(true); }

void MoveTool_Controller_2::Ungrip() {
  GO_movingSpriteObject->Require<Collider>().SetEnabled(false);
}

void Move_Tool::CanInteract() {
  if (auto* pulse = node().Get<ScaleTweener>()) pulse->SetEnabled(true);
  canMove = true;
}

void MoveTool::OnStart() {
  if (node().ChildCount() > 0) movingTool = node().ChildAt(0);
}

void MoveTool::BeingDrag() {
  if (movingTool) movingTool->SetActive(true);
  if (auto* image = node().Get<Image>()) image->SetEnabled(false);
  RotateTo(node(), {0, 0, beginRot}, Overshooting(0.5f, false));
  if (Node* parent = node().Parent()) parent->BringToFront();
}

void MoveTool::Drag() { node().SetPosition(PointerWorld()); }

void MoveTool::EndDrag() {
  const float distance = glm::length(returnPosition - node().LocalPosition());
  MoveTo(node(), returnPosition, {.speed = distance / 0.8f, .ease = Ease::Linear, .local = true});
  RotateTo(node(), {0, 0, endRot}, Overshooting(0.5f, true));
  CallAfter(0.5f, &MoveTool::ChangeImages);
}

void MoveTool::ChangeImages() {
  if (movingTool) movingTool->SetActive(false);
  if (auto* image = node().Get<Image>()) image->SetEnabled(true);
}

void ToolsEventController::EnableTool() {
  if (thisTweenScale) thisTweenScale->SetEnabled(true);
  canMove = true;
}

void ToolsEventController::ObjectBeginDrag() {
  if (toolCollider) toolCollider->SetEnabled(true);
  if (!canMove) return;
  if (hasMoveAbleSprite && moveableSpriteObject) {
    moveableSpriteObject->SetActive(true);
    if (auto* image = node().Get<Image>()) image->SetEnabled(false);
  }
  isBegin = true;
  if (thisTweenScale) thisTweenScale->SetEnabled(false);
  node().SetPosition(PointerWorld());
  RotateTo(node(), {0, 0, startingAngle}, Overshooting(0.5f, false));
}

void ToolsEventController::ObjectDrag() {
  if (canMove && isBegin) node().SetPosition(PointerWorld());
}

void ToolsEventController::ObjectPointerup() {
  if (canMove) MoveToolBack();
}

void ToolsEventController::MoveToolBack() { StartRoutine(&ToolsEventController::MoveBackRoutine); }

Routine ToolsEventController::MoveBackRoutine() {
  if (toolCollider) toolCollider->SetEnabled(false);
  const float distance = glm::length(stationaryPosition - node().LocalPosition());
  MoveTo(node(), stationaryPosition,
         {.speed = distance / 0.9f, .ease = Ease::Linear, .local = true});
  if (moveableSpriteObject) {
    co_await Seconds(0.5f);
    if (auto* image = node().Get<Image>()) {
      image->picture = stationarySprite;
      image->SetEnabled(true);
    }
    moveableSpriteObject->SetActive(false);
  }
  RotateTo(node(), {0, 0, endingAgnle}, Overshooting(0.5f, false));
  isBegin = false;
}

}  // namespace foot::tool_dirt
