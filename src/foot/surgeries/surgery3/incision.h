#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// Where the scanner works from, in the tray's frame, once it has been set on the ankle; and how far
// up the sole its first sweep carries it.
inline const Vec3 kScanStart{-26, 420, 0};
inline constexpr float kSweepHeight = 840;
// How big the x-ray's next button grows once the scan is done.
inline constexpr float kNextSize = 2.8f;

// The x-ray scanner of level 3's first scene: set on the ankle, it sweeps up the sole and back
// with its beam, which shows the bones as it passes; then it waits at the heel, clear of the
// break, while the break flashes, and the next button grows, leading on once the x-ray has faded.
class G3XrayScript final : public SurgeryTool {
 public:
  G3XrayScript() { FinalPos = {0, 16, 0}; }
  void ProceedClick(int /*unused*/);

  int count = 2;
  Ref<Node>& xrayInHand = inHand;
  Ref<Node> beam;  // the line of light from the lens, on while it scans
  Ref<Image> bone;
  // A line of light that clears the x-ray as the operation is asked for, from the toes down to
  // where it ends under the blanket.
  Ref<Node> clearingLine;
  Vec3 clearedAt;
  Ref<Node> nextButton;
  Ref<Node> foot;        // where the stars of "found it" burst: on the break
  Ref<Node> breakFlash;  // shows the child where the bone is broken, once the scan is done
  // The scanner's looks, its light and its beam too, which glide up the sole and back together.
  std::vector<Ref<Node>> looks;

 private:
  void OnBeginDrag() override { bone->CrossFadeAlpha(0, 0); }
  void OnContact(Node& other) override;
  Routine ScanningAnimation();
  Routine ShowTheBreak();
  Routine LeaveForTheOperation();
  // Each look by this much from where it rests on the scanner.
  void Glide(float up, float seconds);

  bool leaving_ = false;
  std::vector<Vec3> lookRests_;
};

// The dashed line that shows where to cut, blinking while the knife is held.
class G3GuideLineScript final : public Component {
 public:
  void StartGuideLineAnimation() { StartRoutine(&G3GuideLineScript::GuidelineFadeInOut); }
  void BoolSet(bool value) { isEnable = value; }
  void GuideLineFadeInAnimation(bool /*unused*/) { StartRoutine(&G3GuideLineScript::FadeIn, true); }

  Ref<Image> guideline;
  bool isEnable = false;

 private:
  void OnStart() override;
  Routine GuidelineFadeInOut();
  Routine FadeIn(bool temp);
};

// The knife: set in the guide line, its picture stays there and cuts down it.
class G3KnifeScript final : public SurgeryTool {
 public:
  Ref<Node>& knifeInHand = inHand;
  Ref<G3GuideLineScript> guideLine;
  Ref<Node> cutHint;

 private:
  void OnBeginDrag() override;
  void OnEndDrag() override { guideLine->isEnable = true; }
  void OnContact(Node& other) override;
};

// The knife in the line: every move of the finger cuts a little further down, wherever it goes.
class G3KnifeDragOnCut final : public Component {
 public:
  void BeginDrag();
  void Drag();

  Ref<Node> imageToMove;
  Vec3 ItemPos;
  Vec3 FinalPos{0, 27, 0};
  Ref<Image> cut;
  Ref<Node> knife;
  Ref<Node> forceps;  // the next tool
  Ref<Node> hint;
  Ref<Image> guideLine;
  Ref<GameManager> gameManager;
  Ref<ToolControllerScript> toolController;

 private:
  Routine FinishTool();
};

}  // namespace foot
