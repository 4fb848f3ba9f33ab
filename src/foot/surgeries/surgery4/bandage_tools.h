#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The scissor that opens level 4: set on the bandage, its picture stays there and cuts.
class G4ScissorScript final : public SurgeryTool {
 public:
  Ref<Node>& scissorInHand = inHand;
  Ref<Node> hintToDragScissor;

 private:
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
};

// The scissor on the bandage: every move of the finger cuts a little further up, wherever the
// finger goes.
class G4DragScissorOnBandage final : public Component {
 public:
  void BeginDrag();
  void Drag();
  void EndDrag();

  Ref<Node> imageToMove;
  Ref<Node> scissor1, scissor2;
  Ref<Node> scissorParent;
  Ref<SurgeryTool> scissorScript;
  Ref<Image> footBandage;
  Ref<Node> hint;
  Ref<Node> clipper;  // the next tool
  Ref<GameManager> gameManager;
  Ref<ToolControllerScript> toolController;

 private:
  void SwitchBlades(bool on);
  Routine FinishTool();
};

// The bandage's look while it is cut: whole, with a slit that runs up behind the scissor as the cut
// goes on, measured by the bandage image's fill, which draws nothing itself; once cut through it
// loosens and falls open, fading, to show the strips it has become lying on the toe.
class BandageOpens final : public Component {
 public:
  Ref<Node> look;  // the whole bandage
  Ref<Node> slit;  // its cut, drawn from its foot up, as long as the cut so far

 private:
  void OnLateUpdate() override;
  Routine FallOpen();
  bool open_ = false;
};

// The clipper that lifts the torn bandage off, a piece at a time, to the plate.
class G4ClipperScript final : public SurgeryTool {
 public:
  Ref<Node>& clipperInHand = inHand;
  std::array<Picture, 2> tornBandages;
  Ref<Tweener> plate;
  bool isPicked = false;
  int bandageNo = 0;

  // Locked, empty-handed, on its way home.
  void PutDown();

 protected:
  void ChangeImages() override;

 private:
  void OnContact(Node& other) override;
};

// A soft shadow on the sheet under the scraps dish, which keeps under it as it slides and fades
// with it.
class ShadowUnder final : public Component {
 public:
  Ref<Node> dish;
  Vec2 below;  // from the dish's middle, in the stage's frame

 private:
  void OnLateUpdate() override;
};

// The scraps dish's way between beyond the screen's left edge and its place on the sheet beside
// the foot, along the sheet: it is seen from the moment it comes over the edge, fading in as it
// crosses it, so that it glides in to rest rather than appearing there, and leaves the same way.
// It leans a little into its slide.
class ScrapsDishSlide final : public TweenerOf<Vec3> {
 public:
  using TweenerOf::TweenerOf;
  float edge = 0;  // the screen's left edge, in the dish's parent's frame

 private:
  void Apply(float t) override;

  float lastT_ = 0;
  float lean_ = 0;
};

class G4PlateScript final : public Component {
 public:
  Ref<G4ClipperScript> clipperScript;
  Ref<Node> clipperParent;
  Picture normalClipper;
  std::array<Ref<Node>, 2> banadagesOnPlate;
  int count = 2;
  Ref<Node> fingerDish;  // the next tool
  Ref<GameManager> gameManager;
  Ref<ToolControllerScript> toolController;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine FinishTool();
};

}  // namespace foot
