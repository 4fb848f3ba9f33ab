/*
 * Drags a vegetable whole but, for the honey jar, moves only its stick; once BowlCollider has
 * untagged an item, Drag and EndDrag leave it alone and so do not fight the bowl's own tweens.
 */
#include "dentist/treatment/paste/move_objects_script.h"

namespace dentist {

void MoveObjects_Script::BeginDrag() {
  // Cleared first, so that a refused drag leaves Drag and EndDrag no stick to move.
  honey_stick = nullptr;
  if (_BC->animation_on) return;
  node().Parent()->BringToFront();
  if (!IsHoney() || IsUsed()) return;
  honey_stick = node().ChildAt(0);
  honey_stick->image().SetEnabled(true);
}

void MoveObjects_Script::Drag() {
  if (IsUsed() || _BC->animation_on) return;
  if (!IsHoney()) FollowPointer();
  if (honey_stick) honey_stick->SetPosition(PointerWorld());
}

void MoveObjects_Script::EndDrag() {
  if (IsUsed()) return;
  if (!IsHoney()) JumpHome();
  if (!honey_stick) return;
  honey_stick->SetLocalPosition({0, 0});
  honey_stick->image().SetEnabled(false);
}

}  // namespace dentist
