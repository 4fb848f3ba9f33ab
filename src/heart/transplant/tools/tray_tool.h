#pragma once

#include "heart/common/drag_tool.h"
#include "heart/transplant/hs_tools.h"

namespace heart {

using Nodes = std::vector<Ref<Node>>;

void SetShown(const Nodes& nodes, bool shown);
void SetTrigger(Node& node, bool live);
// True once the image is full.
bool AddFill(Image& image, float amount);
// A spot that has had its turn: its trigger goes off, and the image of its child `hint`.
void UseUp(Node& spot, int hint = 1);
// For what stays where it is let go. It rides beside the finger, so it can be let go off the screen
// or under the banner; from there it glides back.
void KeepInReach(Node& node);

// A drag tool of the operations. Its hints show while it is in the hand.
class TrayTool : public DragTool {
 public:
  void BeginDrag() override;
  void Drag() override;
  void EndDrag() override;

  Nodes hints;
  Event onDone;  // its work is finished

 protected:
  void OnStart() override;
  void OnPickedUp() override { SetShown(hints, true); }
  void OnDropped() override { SetShown(hints, false); }

  // Lands, takes the target's scale, and glides into place on it.
  void Settle(Node& target, Landing landing, float seconds = 0.1f);
  void Pop() { _manager->StartRoutine(&HS_Tools::Pop, Ref(node())); }
  // Into the holder, where it turns back into its tray picture.
  void GoHome(float seconds = 0.25f);
  // Faded where it worked, then home and out of sight, and the next tool comes.
  void Retire(int successor);
  // Home and out to the right.
  void PutAway();
  static constexpr float kFadeSeconds = 0.15f;  // of a retiring tool
  void LeaveTray() { SlideOut({.time = 0.25f, .delay = 0.26f, .ease = Ease::InBack}); }

  Ref<HS_Tools> _manager;
  Ref<Node> target_;  // what it last landed on
  // Between two spots it is locked, but follows the finger and stays where it is let go.
  bool roaming_ = false;

 private:
  bool held_ = false;
};

// A tool that stays in the tray and hands out its child `moving_tool`.
class Dispenser : public shell::DragTool {
 public:
  Dispenser() {
    carriesInHand = true;
    pointerOffset = {-150, 150};
  }

  void BeginDrag();
  virtual void Drag();
  virtual void EndDrag();
  // For good: it ignores the player, and leaves `moving_tool` alone.
  void Lock();

  Ref<Node>& moving_tool = inHand;
  Vec3& returnPosition = slotPosition;  // of `moving_tool`

 protected:
  bool IsFrozen() const override { return IsLocked(node()); }
  virtual void OnPickedUp() {}
  virtual const Nodes& Hints() const = 0;
};

}  // namespace heart
