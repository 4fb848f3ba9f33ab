#pragma once

#include "heart/popups/valve/valve_tools.h"

// The three tools that put the new valve in.

namespace heart {

// The new valve. It settles in the empty seat and stays there.
class VALVE_Patti : public ValveTool {
 public:
  Ref<Node> emptyValve;
  Nodes attachedClips;

 private:
  void OnTriggerBegin(Node& other) override;
};

// Sews five points in any order. A point's own image is the stitch, and its child 0 marks it.
class VALVE_Stitch : public ValveTool {
 public:
  static constexpr Vec2 kLanding{59, 31};
  static constexpr int kStitches = 5;

  // The thread, child 0, is what pulses at first.
  void OnArrived() override { node().ChildAt(0).Require<ScaleTweener>().SetEnabled(true); }

  Nodes stitchHints;

 private:
  void OnPickedUp() override;
  void OnDropped() override { SetShown(stitchHints, false); }
  void OnTriggerBegin(Node& other) override;
  Routine Sew(Ref<Node> point);

  int sewCount = 0;
};

// Hangs over the valve until it is squeezed, which ends the operation. Its parent is its bottle.
class VALVE_Dropper : public ValveTool {
 public:
  static constexpr Landing kLanding{{151, 98}, 286};

  void OnArrived() override;
  void EndDrag() override;
  // Child 0 of `spout` is the drop.
  void PointerDown(Ref<Node> spout);

  Picture dropperTrayImg_Sprite1;  // the bottle while the dropper is out
  Picture dropperTrayImg_Sprite2;  // and once it is back
  Event onSqueezed;

 private:
  void OnPickedUp() override;
  void ChangeImages() override { bottom_tray->image().picture = dropperTrayImg_Sprite2; }
  void OnTriggerBegin(Node& other) override;
  Routine Drip(Ref<Node> drop);

  bool isReady = false;
  bool isPressed = false;
};

}  // namespace heart
