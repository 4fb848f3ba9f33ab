#pragma once

#include "foot/shell/surgery_tool.h"
#include "foot/surgeries/common/removable_cap.h"

namespace foot {

// The ointment tube of level 2: set on a cut, it squeezes cream along it. Two cuts.
class G2TubeScript final : public SurgeryTool {
 public:
  G2TubeScript() { FinalPos = {0, 24, 0}; }

  Ref<Node>& tubeInHand = inHand;
  Ref<Node> tray;
  Ref<RemovableCap> cap;
  std::array<Vec3, 2> tubePos;
  int count = 2;
  bool isWoundDisappear = false;
  Ref<Image> tempImage;
  Ref<Node> temp;
  Ref<Node> soap;  // the next tool

 private:
  void OnUpdate() override;
  void OnBeginDrag() override { cap->CapAnimation(); }
  void OnEndDrag() override { cap->CapAnimation(); }
  void OnContact(Node& other) override;
  Routine TubeAnimation(Ref<Node> cut);
  Routine FinishTool();
};

// The soap: every new rub on the foot builds up the foam.
class G2SoapScript final : public SurgeryTool {
 public:
  G2SoapScript() { FinalPos = {0, 13, 0}; }

  Ref<Node>& soapInHand = inHand;
  Ref<Node> soapBubble;
  Ref<Node> soapBubbleParticle;
  bool isSoap = false;
  Ref<Node> shower;  // the next tool

 private:
  void OnUpdate() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  void OnContactEnd(Node& other) override;
  Routine FinishTool(Ref<Node> touched);
};

// The shower of level 2: held over the foam, it washes it off; then water drops come.
class G2ShowerScript final : public SurgeryTool {
 public:
  G2ShowerScript() { FinalPos = {-130, -80, 0}; }

  Ref<Node>& showerInHand = inHand;
  Ref<Node> soapBubble;
  Ref<Particles> showerParticles;
  Ref<Node> soapGameObj;
  Ref<CanvasGroup> drops;
  bool isBubbles = false;
  Ref<Node> tissue;  // the next tool

 private:
  void OnUpdate() override;
  void OnEndDrag() override { isBubbles = false; }
  void OnContact(Node& other) override;
  void OnContactEnd(Node& other) override;
  Routine FinishTool();

  bool finishing_ = false;
};

// The tissue: twelve wipes a drop, five drops.
class G2TissueScript final : public SurgeryTool {
 public:
  G2TissueScript() { FinalPos = {0, 37, 0}; }

  Ref<Node>& tissueInHand = inHand;
  int count = 5;
  Ref<Node> potionBottle;  // the next tool

 private:
  void OnContact(Node& other) override;
  Routine FinishTool();
};

}  // namespace foot
