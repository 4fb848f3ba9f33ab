#pragma once

#include "dentist/treatment/tools/hose.h"
#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// Drills one of the two cavities and opens the view into that tooth, whose filling passes the turn
// on.
class TeethHoleRemoveTool final : public TreatmentTool {
 public:
  TeethHoleRemoveTool() : TreatmentTool(4) {}

  void ObjectPointerUp() override;
  // Rests for a second and counts a tooth; the fourth puts the drill away.
  void OneTeethProcess() { StartRoutine(&TeethHoleRemoveTool::RestAfterTooth); }
  // Back to the tray, without a pulse.
  void OneToolProcessed();

  // Two makes of drill, one of which is drawn by lot.
  std::array<Picture, 2> moveableSprite, stationarySprite;
  // Its cord, from where each make's own stub of cord ends back to the tray.
  Ref<Hose> cord;
  std::array<Vec2, 2> cordEnds{};
  Ref<Node> leftInnerViewTeeth, rightInnerViewTeeth;  // for the holes "1" and "2"

 private:
  void OnCreate() override;
  void OnPickedUp() override;
  void OnHit(Node& hole) override;
  Routine Drill(Ref<Node> innerView);
  Routine RestAfterTooth();
  Routine MoveBackE();

  void OnStart() override;

  int make_ = 0;
  Vec2 seat_{87, -183};  // where the grip is, seen from the hole
  bool everDragged_ = false;
  int processedTeethCount = 0;
};

}  // namespace dentist
