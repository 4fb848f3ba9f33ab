#pragma once

#include "shell/drag_tool.h"

namespace dentist {

// The shape of the clinic's tools. One rests in its tray slot, follows the finger while it is its
// turn, and glides back unless its trigger meets a target. Its node has an image, a trigger and a
// pulse; its pictures are drawn with the grip, which is where the finger is, at the origin.
class DragTool : public shell::DragTool {
 public:
  virtual void ObjectPointerDown() {}
  virtual void ObjectBeginDrag();
  virtual void ObjectDrag();
  // The release is heard in ObjectPointerUp, which also comes when there was no drag.
  virtual void ObjectEndDrag() {}
  virtual void ObjectPointerUp();
  virtual void EnableTween() { SetPulse(true); }

  // The gate of the drag handlers.
  bool IsUsable() const { return canMove && InTurn(); }
  // Usable, and lying in the tray.
  bool IsWaiting() const { return IsUsable() && !isBegin && !IsCarrying(); }
  // Whether another tool is at work meanwhile, when no hint should point at this one.
  virtual bool OtherAtWork() const { return false; }

  bool canMove = true;
  Ref<Node> moveableParent;            // shares the frame of the targets
  Ref<Node>& stationaryParent = slot;  // the tray; if unset, the parent it is created under
  Picture& spriteOfStationaryTool = trayPicture;
  Picture& spriteOfMovableTool = heldPicture;
  Picture spriteOfMovableTool2;
  Ref<Node> hint;            // shown during a drag; optional
  Ref<Node> finishParticle;  // optional

  // For the scene to bind the patient's reactions to.
  Event onWorkBegun, onWorkDone;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerBegin(Node& other) override;

  virtual bool InTurn() const = 0;
  // Something in its grip: it stays with the pointer, and letting go does nothing.
  virtual bool IsCarrying() const { return false; }
  virtual void OnPickedUp() {}
  // Let go without a hit, and on its way back.
  virtual void OnReleased() {}
  // A contact has begun, with anything at all. Never called while the tool cannot move.
  virtual void OnHit(Node& /*other*/) {}
  // Swaps the held and the resting picture.
  virtual void ShowInHand(bool held);

  // Takes the tool from the finger and puts it under `moveableParent`, with its trigger off.
  void SettleOnPatient();
  // Glides to the slot and turns upright, with the resting picture and its trigger off.
  void ReturnToTray();
  Routine ShowFinishParticle(float seconds);

  // An empty picture changes nothing.
  void Show(const Picture& picture);
  void ShowHint(bool on);

  Vec3& stationartyPos = slotPosition;
  bool isBegin = false;  // from a pick-up to the release, or until it settles or returns
  // How it glides to the slot after a miss, and after its work.
  TweenOptions missGlide_ = kLinearGlide;
  TweenOptions returnGlide_ = kLinearGlide;

 private:
  static const TweenOptions kLinearGlide;

  void GlideToSlot(TweenOptions glide);
};

// Swells the node to 1.3 and back. It returns after 0.26 s, just before the node is at rest.
Routine Pop(Ref<Node> node);

// A tween in the node's parent's frame, at an even pace.
inline TweenOptions Steadily(float seconds) {
  return {.time = seconds, .ease = Ease::Linear, .local = true};
}
// The same, fast at first and then settling.
inline TweenOptions Swiftly(float seconds) { return {.time = seconds, .local = true}; }

}  // namespace dentist
