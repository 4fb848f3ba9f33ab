#pragma once

#include "foot/shell/last_popup.h"
#include "foot/shell/surgery_tool.h"
#include "foot/surgeries/surgery3/bone_tools.h"

namespace foot {

// The screw: set into one of the plate's five holes a drag.
class G3ScrewScript final : public SurgeryTool {
 public:
  std::array<Ref<Node>, 5> screwColliders;
  int count = 5;
  Ref<Node> drillMachine;  // the next tool

 private:
  void OnContact(Node& other) override;
  Routine ToolEnableAndTagChange();
  Routine FinishTool();
};

// The drill: drives a screw in a drag; after the fifth, the wound closes.
class G3DrillScript final : public SurgeryTool {
 public:
  Ref<Node>& drillInHand = inHand;
  std::array<Picture, 2> drills;
  Picture drivenScrew;   // a screw's head once the drill has driven it home
  Picture lyingPicture;  // at rest in the basin
  Ref<Node> foot, tray;
  int count = 5;
  Opening opening;
  Ref<Node> forcep1InHand, forcep2InHand;
  float width = 0, height = 0;
  Ref<Node> stapler;  // the next tool

 private:
  void OnBeginDrag() override { StartRoutine(&G3DrillScript::DrillAnimation); }
  void OnContact(Node& other) override;
  Routine DrillAnimation();
  Routine BoolDisable(Ref<Node> spot);
  Routine TagChange();
  Routine ForcepReverseAnimation();
  void LieDown() { image().picture = lyingPicture; }

  bool drilling_ = false;
};

// The stapler that ends level 3: eight stitches down the cut, in order.
class G3StaplerScript final : public SurgeryTool {
 public:
  Ref<Node>& staplerInHand = inHand;
  Ref<Node> moveableStapler;
  Ref<Node> tray;
  int count = 0;
  std::array<Ref<Node>, 8> stitches;
  Hints stitchHints;
  Ref<Image> cut;
  std::array<Picture, 8> stitchSprite;
  Ref<LastPopup> levelCompletePopup;

 private:
  void OnBeginDrag() override { HintController::HintEnable(stitchHints[count]); }
  void OnEndDrag() override { HintController::HintDisable(stitchHints[count]); }
  void OnContact(Node& other) override;
  Routine StaplerAnimation();
  Routine ToolBack();
};

}  // namespace foot
