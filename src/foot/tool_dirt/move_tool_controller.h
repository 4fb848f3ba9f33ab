#pragma once

#include "foot/tool_dirt/messages.h"
#include "shell/drag_tool.h"

namespace foot::tool_dirt {

// A tween in the parent's frame at an even pace, as nearly every move of these levels is.
inline TweenOptions Evenly(float seconds) {
  return {.time = seconds, .ease = Ease::Linear, .local = true};
}
inline TweenOptions Overshooting(float seconds, bool local) {
  return {.time = seconds, .ease = Ease::OutBack, .local = local};
}

// Carries a tool from its tray slot under the finger, turned to its "in hand" angle, and back to
// the slot when it is let go anywhere but on a dirt that holds it. The tool's own script reacts to
// the contacts and tells it when to return, leave or lock. The idle pulse is the node's
// ScaleTweener, and the node's trigger is the tool's own collider.
class MoveTool_Controller : public shell::DragTool, public NamedMessages {
 public:
  // "MoveIn", "MoveOut", "MoveBack" and "CanInteract".
  void Receive(std::string_view message) override;

  void ObjectPointerDown() {}
  void ObjectBeginDrag();
  void ObjectDrag();
  void ObjectEndDrag();
  void ObjectPointerUp() {}

  void CanInteract();
  void isNotMoving();
  void ToolIsOver();
  void MoveBack();
  void MoveOut();
  void MoveIn();
  void SetStartingRotation();
  void SetEndingRotation();
  void ChangeImages() override;
  // Out of sight beside the tray in a fifth of a second, wherever it is then carried.
  void FadeAway() { StartRoutine(&MoveTool_Controller::FadeRoutine); }

  // Out of the player's hand and onto `dirt`, keeping its place on the screen.
  void StayOn(Node& dirt);

  // A contact made now counts: a drag is under way, and not a return across the leg.
  bool IsWorking() const { return isBegin && !isMovingBack; }
  // Lying in its slot, ready for the player.
  bool IsWaiting() const { return canMove && !isBegin && !isMovingBack; }
  // Sliding out or in, as it leaves or is handed in.
  bool IsSliding() const { return sliding_; }

  bool isBegin = false;
  bool canMove = false;
  bool hasMoveAbleSprite = false;
  bool isOnDirt = false;
  bool hasToChangeImageOnEndDrag = true;
  Ref<Node>& GO_movingSpriteObject = inHand;
  Ref<Node>& GO_stationaryParent = slot;
  Ref<Node> hints;
  Ref<Node> GO_gameplayManager;
  float startingRotation = 0;
  float endingRotation = 0;
  Vec3& stationaryPosition = slotPosition;
  bool isMovingBack = false;
  // The panel it is used on, if any. A tool that holds a piece stays where it is let go, unless
  // its grip would hang off the panel, where the player could not take it up again.
  Ref<Node> panel;

  // Where a tool goes when it leaves, in its slot's frame.
  static inline const Vec3 kOutPosition{-500, 35, 0};
  // A tool handed in waits unseen a little below its place in the tray, and rises into it, fading
  // in at once: the tray is never seen empty while it comes.
  static Vec3 WaitingPlace(Vec3 rest) { return rest + Vec3{0, -36, 0}; }
  static constexpr float kComeInTime = 0.2f;
  // A sliding tool is seen whole once its tip is this far into the screen, and not at all nearer
  // the edge than where the fade starts (screen pixels from the left edge).
  static constexpr float kFadeStart = 20;
  static constexpr float kFadeWidth = 50;

 protected:
  void OnStart() override;

  // What follows the finger: the tool, or for the variant its picture in hand.
  virtual Node& Mover() { return node(); }
  virtual void Grip();
  virtual void Ungrip();
  void ShowHints(bool on);

 private:
  bool GripIsOnPanel() const;
  Routine MoveBackRoutine();
  Routine SlideRoutine(Vec3 to, bool pulse);
  Routine FadeRoutine();
  CanvasGroup& Look();

  bool keepsHeldLook_ = false;
  bool sliding_ = false;
};

// The variant whose picture in hand follows the finger while the tool stays in the tray. Its
// starting angle is the scene's.
class MoveTool_Controller_2 final : public MoveTool_Controller {
 protected:
  void OnStart() override {}
  Node& Mover() override { return *GO_movingSpriteObject; }
  void Grip() override;
  void Ungrip() override;
};

// The oldest controllers, which no level of the game uses.
// Lets a tool be used, and does nothing else.
class Move_Tool final : public Component {
 public:
  void CanInteract();
  void ObjectBeginDrag() {}
  void ObjectDrag() {}
  void ObjectEndDrag() {}

  bool isBegin = false, canMove = false, hasMoveAbleSprite = false, isOnDirt = false;
  Ref<Node> GO_movingSpriteObject, GO_stationaryParent, hints;
  float startingRotation = 0, endingRotation = 0;
  Vec3 stationaryPosition, returnPosition;
};

// Follows the finger always, and takes 0.8 s to go back wherever it was let go.
class MoveTool final : public Component {
 public:
  void BeingDrag();
  void Drag();
  void EndDrag();
  void ChangeImages();

  Vec3 returnPosition;
  float beginRot = 0, endRot = 0;
  Ref<Node> movingTool;

 private:
  void OnStart() override;
};

// Returns when the finger lifts, in 0.9 s, with no guard against a second return.
class ToolsEventController final : public Component {
 public:
  void EnableTool();
  void ObjectBeginDrag();
  void ObjectDrag();
  void ObjectEndDrag() {}
  void ObjectPointerDown() {}
  void ObjectPointerup();
  void MoveToolBack();

  bool canMove = false, isBegin = false, hasMoveAbleSprite = false;
  Ref<Node> moveableSpriteObject;
  Picture stationarySprite;
  Ref<Collider> toolCollider;
  Ref<ScaleTweener> thisTweenScale;
  float startingAngle = 0, endingAgnle = 0;
  Vec3 stationaryPosition;

 private:
  Routine MoveBackRoutine();
};

}  // namespace foot::tool_dirt
