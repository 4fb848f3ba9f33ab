#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The wound's two pictures, the flesh and the masked inside, opened and closed together.
struct Opening {
  Ref<Image> OpenBody;
  Ref<Node> ForMask;  // its image and its mask take the size
  void SetSize(Vec2 size) const;
};

// Where the two placed forceps lie in the cut's frame, their hooks on the cut line while it is
// closed and on the wound's two rims once it is open (the wound's middle is at (58, 83)).
inline const Vec3 kForcep1Closed{-55, 126, 0};
inline const Vec3 kForcep2Closed{140, 21, 0};
inline const Vec3 kForcep1Open{-234, 118, 0};
inline const Vec3 kForcep2Open{322, 22, 0};

// The forceps, set twice into the cut; then the pair pulls the wound open.
class G3ForcepScript final : public SurgeryTool {
 public:
  // Forceps are light: they spring back faster than the other tools.
  G3ForcepScript() {
    FinalPos = {0, 43, 0};
    homeSeconds = 0.1f;
  }

  int forcepNo = 1;
  Ref<Node> forcep1InHand, forcep2InHand;
  std::array<Ref<Node>, 2> hint;
  Opening opening;
  float width = 0, height = 0;
  Ref<Node> tube;  // the next tool

 private:
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  Ref<Node> Current() const { return forcepNo == 1 ? forcep1InHand : forcep2InHand; }
  Routine ParentToolBack();
  Routine WoundOpen(Ref<Node> cut);
};

// The tube of glue, laid on the crack; then a tap sets the broken bone.
class G3TubeScript final : public SurgeryTool {
 public:
  void BoneClick();

  Ref<Node>& tubeInHand = inHand;
  Ref<Node> foot, tray;
  Ref<Image> tube;
  Ref<Image> crack;
  Ref<Node> brokenBone;  // set by its rotation tweener
  Ref<Node> hintOnBrokenBone;
  bool isClicked = false;
  Ref<Node> plate;  // the next tool

 private:
  void OnContact(Node& other) override;
  Routine FinishTool(Ref<Node> target);
  Routine ToolChange();
};

// The bone plate, laid on the set bone.
class G3PlateScript final : public SurgeryTool {
 public:
  Ref<Node>& plateInHand = inHand;
  Ref<Node> screw;  // the next tool

 private:
  void OnContact(Node& other) override;
  Routine FinishTool();
};

}  // namespace foot
