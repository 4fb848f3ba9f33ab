#pragma once

#include "shell/drag_tool.h"

namespace general_hospital {

class HeadSurgeryGameManager;

// Where the mirrored tube lies in its tray: it is drawn up and to the side of its node, so that
// there it lies across the tray's middle, within the rim.
inline const Vec3 kMirroredTubeSlot{-50, -25, 0};
// And the knee's tube, the other way round.
inline const Vec3 kKneeTubeSlot{58, -40, 0};

// A tray tool that the player drags onto the patient. Its step, a component beside it, does the
// treatment when its trigger meets the target; this only carries it, shows its hint while it is
// held, and sends it home when it is let go. A step freezes it ("NotMove") while it works.
class ItemsDrag : public shell::DragTool {
 public:
  // The handlers of the tool's pointer; `x` is the index of its hint.
  void BeginDrag(int x);
  void Drag();
  void EndDrag(int x);
  // The dropper's: its hint whatever its name, no change of size, and its own slot.
  void DropperBeginDrag(int x);
  void DropperEndDrag(int x);
  // The lip cotton's, which the dropper shares: the tool only follows the finger.
  void LipsCottonBeginDrag(int x) { DropperBeginDrag(x); }
  void LipsCottonDrag();
  void LipsCottonEndDrag(int x);
  // The cotton bud's: the jar turns into a single bud while it is out, and back after.
  void CottonBeginDrag(int x);
  void CottonBudDrag();
  void CottonBudEndDrag(int x);
  // The tube's end, which keeps it mirrored.
  void TubeEndDrag(int x);

  // The cotton bud's pictures, and the bud left in the jar while one is out.
  Picture cottonBud, jar;
  Ref<Node> cottonBudStatic;

  Ref<HeadSurgeryGameManager> _HeadSurgeryGameManager;
  // Where the tool was when the last drag began; rub steps send it back there.
  Vec3 ItemPos;
  Ref<Node> imageToMove;

 protected:
  void OnCreate() override;
  bool IsHolding() const { return static_cast<bool>(imageToMove); }
  void PickUp();
  void SendHome(Vec3 slot, std::optional<Vec3> scale);
  void LetGoOfIt();

 private:
  Routine EarBudJarActive();
};

// The same, for a tool whose hint is a group of pointers, one over each thing it treats.
class ItemsDrag1 : public ItemsDrag {
 public:
  void BeginDrag();
  void Drag();
  void EndDrag();

 private:
  void ShowHintGroup(bool shown);
};

// The lip's tools, which carry handlers of their own with their own numbers: a size in the hand
// and in the tray, a slot, and either the hint they are bound with or the images of a few hints.
class OwnDrag final : public ItemsDrag {
 public:
  void BeginDrag(int x);
  void Drag();
  void EndDrag(int x);

  float heldScale = 1;
  // In the hand it may be mirrored and turned (anticlockwise, in degrees), to reach its work from
  // the other side; it is upright again in its slot.
  bool heldMirrored = false;
  float heldTurn = 0;
  float releasedScale = 0.5f;
  Vec3 slot;
  // If either is given, these are shown in place of hint x: whole objects, or their images.
  std::vector<int> hintObjects, hintImages;

 private:
  void ShowHints(int x, bool shown);
};

// Which tools show their hint while held.
bool IsHintedName(std::string_view name);

}  // namespace general_hospital
