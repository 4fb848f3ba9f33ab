#pragma once

#include "heart/common/sp_slowdown.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// A tool that is set on the top of the chest and then stroked down it. It goes one step for each
// drag event in which the finger went down, however far.
class LineTool : public TrayTool {
 public:
  Ref<Node> Hint_Pointer;  // rings the start
  Ref<Node> hint;          // shows the stroke, from wherever the tool has got to

 protected:
  void OnPickedUp() override { Hint_Pointer->SetActive(true); }
  void BeginLine(Node& start, Landing landing);
  // To be asked once for each drag event.
  bool FingerWentDown();
  void StepDown(float distance);
  // Cheers, and hands over `successor` after a while.
  Routine MoveBack(float delay, int successor);

 private:
  Vec2 LastPosition{0};
};

class HS_Marker : public LineTool {
 public:
  static constexpr const char* kTarget = "MarkerCollider";
  static constexpr Landing kLanding{{60, -92}, 30};
  static constexpr float kLineLength = 500.5f;

  void Marker_Drag();

  Ref<Image> markerline_img;

 private:
  Routine MarkerMoveBack() { return MoveBack(1, 2); }
  void OnTriggerBegin(Node& other) override;
};

// The scalpel. A stroke that is too fast locks it for two seconds.
class HS_Knife : public LineTool {
 public:
  static constexpr const char* kTarget = "KnifeCollider";
  static constexpr Landing kLanding{{44, -30}};

  void KnifeDrag();

  Ref<Image> blood_image;  // the cut is done when this is full
  Ref<Image> cut_image;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine KnifeMoveBack() { return MoveBack(0.5f, 3); }
  void EnableKnife() { moving_tool->tag = kMoveToolTag; }

  TapPace pace_;
};

}  // namespace heart
