#pragma once

#include "shell/drag_tool.h"

#include "dentist/treatment/paste/bowl_collider.h"

namespace dentist {

// A shelf item under the finger. The honey jar stays where it is and lends its stick, child 0.
class MoveObjects_Script final : public shell::DragTool {
 public:
  void BeginDrag();
  void Drag();
  void EndDrag();

  Vec3& returnPosition = slotPosition;
  Ref<BowlCollider> _BC;

 private:
  bool IsHoney() const { return node().name == kHoneyShelf; }
  bool IsUsed() const { return node().tag == kUntagged; }

  Ref<Node> honey_stick;  // only during a drag that was let begin
};

}  // namespace dentist
