#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The wound's two pictures, the flesh and the masked inside, opened and closed together.
struct Opening {
  Ref<Image> OpenBody;
  Ref<Node> ForMask;  // its image and its mask take the size
  // What lies in the wound: the bone, the plate and the screws. It fades in once the wound is wide
  // open and stays; the closing hole covers it as it narrows, so that none of it is ever seen
  // past the hole's edge.
  Ref<Node> inside;
  void SetSize(Vec2 size) const;
  void ShowInside() const;
};
// How long what lies in the wound takes to fade in.
inline constexpr float kInsideFadeSeconds = 0.35f;
// How long the mended bone lies in the open wound after its last screw, before the wound closes.
inline constexpr float kBeforeClosingSeconds = 0.35f;
// The wound's size when it is wide open.
inline constexpr Vec2 kWoundOpen{385, 685};

// Where the two placed forceps lie in the cut's frame, their hooks on the cut line while it is
// closed and on the wound's two rims once it is open (the wound's middle is at (58, 83)).
inline const Vec3 kForcep1Closed{-55, 126, 0};
inline const Vec3 kForcep2Closed{140, 21, 0};
inline const Vec3 kForcep1Open{-234, 118, 0};
inline const Vec3 kForcep2Open{322, 22, 0};
// Sets the two placed forceps as far apart as the wound is open, from 0 (the cut shut) to 1 (wide
// open), so that their hooks stay on its rims while it widens and narrows.
void HoldTheEdges(Node& forcep1, Node& forcep2, float open);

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
