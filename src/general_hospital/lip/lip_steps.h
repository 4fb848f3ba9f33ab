#pragma once

#include "general_hospital/step.h"

namespace general_hospital {

// The lip's six steps: the cotton and the tissue wipe the blood away, fading with it, the syringe
// drains three boils, the spray soothes the three sores they leave, the tube puts ointment on the
// cut and the needle closes it with three stitches.

class LipCottonCollision final : public Step {
 public:
  Ref<Node> Cotton;  // its own image
  Ref<Node> blood;

 private:
  void OnTriggerBegin(Node& other) override;
  bool done_ = false;
};

class LipTissueCollision final : public Step {
 public:
  Ref<Node> tissue;  // its own image
  Ref<Node> dryBlood;

 private:
  void OnTriggerBegin(Node& other) override;
  bool done_ = false;
};

class LipInjectionCollision final : public Step {
 public:
  // Over "Phora1", "Phora3" and "Phora2", in that order.
  std::array<Ref<Node>, 3> hintsOnPhoray;
  bool isPhora1 = false, isPhora2 = false, isPhora3 = false;
  int phoraCount = 3;

 private:
  void OnTriggerBegin(Node& other) override;
  void HintDisable();
};

// The plunger: each drag event draws a little of the boil the syringe sits in.
class LipInjectionBackDrag final : public Step {
 public:
  void InjBackBeginDrag();
  void InjBackDrag();

  Ref<Node> dirt;  // its height is the fill
  Ref<Node> cup;   // beside the tray, where it empties
  Ref<Node> injectionBack;
  Ref<Node> phora1, phora2, phora3;
  Ref<Node> hintToClick;
  Ref<Node> phora;  // where the step's sparkle plays
  Ref<Node> injection;
  std::array<Ref<Node>, 3> hintsOnPhoray;
  Ref<LipInjectionCollision> _LipInjectionCollision;
  Vec3 sidePosInjection;
  Ref<Node> imageToMove;
  Vec3 ItemPos;

 private:
  Routine InjectionReset(Vec3 position, Ref<Node> boil);
  Routine ActiveHints();
};

class LipSprayCollision final : public Step {
 public:
  Picture openSpray, closeSpray;
  Ref<Particles> sprayParticle;
  Ref<Node> phora;
  int chalayCount = 0;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine SprayAnim(Ref<Node> blister);
  std::vector<std::string> sprayed_;
  bool spraying_ = false;
};

class LipTubeCollision final : public Step {
 public:
  Ref<Node> paste;
  Ref<Node> cut;
  Picture normalTube, squeezeTube;
  // How the cut looks once the ointment has soaked in.
  std::optional<Picture> soothedLook;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine TubeAnim();
};

class LipNeedleCollision final : public FinalStep {
 public:
  int stitchNo = 0;
  std::array<Ref<Image>, 3> stitches;
  // How the cut looks under its strips once it is closed: no red line left.
  std::optional<Picture> mendedLook;

 private:
  void OnTriggerBegin(Node& other) override;
};

}  // namespace general_hospital
