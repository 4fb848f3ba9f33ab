#pragma once

#include "heart/common/tags.h"
#include "shell/drag_tool.h"

namespace heart {

// Where a tool settles, in its target's space.
struct Landing {
  Vec2 position{0};
  float degrees = 0;
};

// Where a tool's working end must be on its node to touch the target when the tool has landed.
Vec2 TipFor(Landing landing);

// Fades every picture of `node` and below it towards `alpha`: 0 puts a used tool away, 1 brings it
// back for another turn.
void FadeAll(Node& node, float alpha, float seconds);

// A tool that is dragged out of the tray, and glides back there unless it lands on its target.
// The node's own image is the tray picture, and its parent is its holder. It ignores the player
// while it has no tag.
class DragTool : public shell::DragTool {
 public:
  DragTool() { pointerOffset = {-150, 150}; }

  virtual void BeginDrag();
  virtual void Drag();
  virtual void EndDrag();

  Vec3& returnPosition = slotPosition;  // in the holder
  Ref<Node>& moving_tool = inHand;  // the picture in the hand; without one, the tray picture stays
  Event onLanded;

 protected:
  void OnStart() override;
  bool IsFrozen() const override { return IsLocked(node()); }
  virtual void OnPickedUp() {}
  // Let go short of the target.
  virtual void OnDropped() {}

  // Takes the tool out of the player's hand for good, and makes it a child of `target`.
  void LandOn(Node& target);
  // Back into the holder, and upright.
  void ReturnToTray(float seconds = 0.3f);
  // Out of sight to the right.
  void SlideOut(TweenOptions options);
  // A used tool fades on its way home, so that nobody takes it for the next one.
  void FadeAway(float seconds = 0.3f) { FadeAll(node(), 0, seconds); }

  float swapDelay_ = 0.26f;  // from a drop to ChangeImages
  Ref<Node>& bottom_tray = slot;

 private:
  void TakeUp();

  bool canMove = false;
};

}  // namespace heart
