#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The syringe: it locks into the pimple, and two taps, half a second apart at least, draw the
// pimple out.
class InjectionScript final : public SurgeryTool {
 public:
  InjectionScript();
  void OnClick();
  // How it is turned lying in the basin: its needle to the right, nearly flat.
  static constexpr float kLying = 80;

  Vec3 initialScale;
  Ref<Node> hintToClick;
  Ref<Node> pimple;
  Ref<Node> tray;
  bool isClicked = true;
  std::array<Picture, 2> injectionRefill;
  int i = 0;
  Ref<Node> shower;  // the next tool
  Ref<Node> currentCollider;

 private:
  void OnBeginDrag() override {
    StopTweens(node(), TweenKind::Rotate);
    node().SetLocalRotation({0, 0, 0});
  }
  void OnEndDrag() override;
  void LieDownAtHome();
  void OnContact(Node& other) override;
  Routine BoolEnable();
  Routine FinishTool();
};

}  // namespace foot
