#pragma once

#include "dentist/common/drag_tool.h"

namespace dentist {

// One press mixes the paste and sends the panel away.
class BowlStick final : public Component {
 public:
  void EnableStick();
  void ObjectPointerDown();

  bool canMove = true;
  Ref<Animation> anim;
  Ref<ScaleTweener> _tweenScale;
  Ref<Image> imgOfPaste;
  Ref<Node> parent;  // the part of the panel that slides away
  Ref<Node> toothPastePanel;
  Ref<DragTool> _teethBrushTool;
  Event onReady;
  Event onStirring;
  Event onStirred;

 private:
  void OnCreate() override { imgOfPaste->CrossFadeAlpha(0, 0.1f, Clock::Real); }
  Routine BowlStickE();
};

}  // namespace dentist
