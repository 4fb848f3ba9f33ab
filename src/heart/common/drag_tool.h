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

  float swapDelay_ = 0.26f;  // from a drop to ChangeImages
  Ref<Node>& bottom_tray = slot;

 private:
  void TakeUp();

  bool canMove = false;
};

}  // namespace heart
