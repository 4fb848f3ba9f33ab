/*
 * Moves a care tool's holder with the finger and passes the turn on once its tool is done. Each
 * frame it first follows the finger, if the running level allows it, and is then brought back
 * inside the screen. Completion goes out through one event shared by all holders, to which
 * LevelFlow listens while it is enabled.
 */
#include "minigames/hyper/move_me.h"

#include "minigames/hyper/level_flow.h"

namespace hyper {

Event& MoveMe::CallNextTool() {
  static Event event;
  return event;
}

bool MoveMe::CanMove() {
  const LevelFlow* flow = LevelFlow::Running();
  return !flow || flow->ToolCanMove;
}

void MoveMe::OnCreate() {
  DragTool::OnCreate();
  pointerOffset = {Difference_Value_X, Difference_Value_Y};
}

void MoveMe::OnUpdate() {
  if (CanMove()) {
    if (movementType == MovementType::FingerPotion) {
      pointerOffset = {Difference_Value_X, Difference_Value_Y};
      if (PointerHeld()) FollowPointer();
    } else if (rb) {
      const Vec3 finger = PointerWorld();
      if (PointerPressed()) {
        // With the finger at x 3 and the holder at 2, deltaX is 1, so a finger dragged to 5 brings
        // the holder to 4.
        deltaX = finger.x - node().Position().x;
        deltaY = finger.y - node().Position().y;
      } else if (PointerHeld()) {
        rb->MoveTo(Vec2{finger.x - deltaX, finger.y - deltaY});
      } else if (PointerReleased()) {
        rb->velocity = {};
      }
    }
  }
  KeepOnScreen();
}

void MoveMe::KeepOnScreen() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 at = node().Position();
  const Vec2 pixel = camera->WorldToScreen(at);
  const Vec2 clamped = glm::clamp(pixel, Vec2(0), kScreenSize);
  if (clamped != pixel) node().SetPosition(camera->ScreenToPlane(clamped, at.z));
}

void MoveMe::This_ToolWorkCompleted() {
  // A tool hands over once, however its last contacts fall.
  if (handedOver_) return;
  // Set before the event is raised, so a listener that leads back here returns at once.
  handedOver_ = true;
  if (auto* collider = node().Get<Collider>()) collider->SetEnabled(false);
  if (tweenPlayer) tweenPlayer->PlayTweenReverse();
  CallNextTool().Raise();
}

MoveMe* HolderOf(Node& tool) {
  for (Node* at = &tool; at; at = at->Parent()) {
    if (auto* holder = at->Get<MoveMe>()) return holder;
  }
  return nullptr;
}

}  // namespace hyper
