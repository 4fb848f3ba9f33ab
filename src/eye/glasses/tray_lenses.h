#pragma once

#include "shell/drag_tool.h"

namespace eye {

// A lens in the case. A slot takes only a copy of it, so it always goes home.
class TrayLensesTool final : public shell::DragTool {
 public:
  void ObjectBeginDrag();
  void ObjectDrag() { FollowPointer(); }
  void ObjectEndDrag();

  Ref<Node> moveableParent;
  Ref<Node>& stationaryParent = slot;
  Picture& spriteOfMovableGlass = heldPicture;
  Picture& spriteOfStationaryGlass = trayPicture;

 private:
  void OnStart() override { stationaryPos = node().LocalPosition(); }
  void OnTriggerBegin(Node& other) override;

  Vec3& stationaryPos = slotPosition;
};

// Pages through the strip of lenses.
class TrayLensesPanel final : public Component {
 public:
  // Where the strip rests for each page.
  static constexpr std::array<float, 3> kPageX{634, -125, -850};

  void RightBtn() { TurnTo(count + 1); }
  void LeftBtn() { TurnTo(count - 1); }

  Ref<Node> innerPanel;

 private:
  void TurnTo(int page);

  int count = 1;  // the page on show
};

}  // namespace eye
