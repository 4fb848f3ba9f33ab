#pragma once

#include "general_hospital/arm/arm_steps.h"

namespace general_hospital {

// The finger's six steps: the cotton wipes the blood, the bottle pours antiseptic on the cut, the
// tissue wipes the swelling and its clot, the tweezer takes seven steel pieces out onto a side
// tray, a second cotton cleans their wounds, and the bandage covers the cut.

class FingerCottonCollision final : public Step {
 public:
  Ref<Node> dirtyCotton;

 private:
  void OnTriggerBegin(Node& other) override;
};

class AntisepticCollision final : public ArmAntisepticCollision {
 public:
  // Tipped over the cut, its mouth down and just above it, so that the stream falls onto it and
  // the stain spreads round it.
  static constexpr float kTurn = 140;
  AntisepticCollision() : ArmAntisepticCollision({16, {-59, 886, 0}, kTurn, Vec3{0, 0, 0}, true}) {}
};

class FingerTissueCollision final : public Step {
 public:
  Ref<Node> dirtyTissue, swelling, clotBlood;
  // The puffed finger under the swelling's flush, and its looks as it goes down, from the first to
  // the last, each over a fifth of the flush's fade.
  Ref<Node> puff;
  std::array<Picture, 5> swellingLooks;

 private:
  void OnTriggerBegin(Node& other) override;
  bool done_ = false;
};

class FingerTweezerCollision final : public Step {
 public:
  Picture closeTweezer;
  std::array<Ref<Node>, 7> pointers;
  Ref<Node> sideTray;
  int nailCount = 7;
  bool oneTimeTrayCome = false;

 private:
  void OnTriggerBegin(Node& other) override;
};

class FingerSideTrayCollision final : public Step {
 public:
  std::array<Ref<Node>, 7> nails;
  Ref<FingerTweezerCollision> _FingerTweezerCollision;
  Picture openTweezer;
  // Where it slides away to with the splinters once the last is laid, in its parent's frame.
  Vec3 leavesTo{0, 0, 0};

 private:
  void OnTriggerBegin(Node& other) override;
  Routine ParticleActive();
  bool emptied_ = false;
};

class FingerCottonInjruyCollision final : public Step {
 public:
  std::array<Ref<Node>, 7> injuries;
  Ref<Node> dirtyCotton;
  Ref<Node> steels;

 private:
  void OnTriggerBegin(Node& other) override;
  bool done_ = false;
};

class FingerBandageCollision final : public FinalStep {
 public:
  Ref<Node> bandage;
  Ref<Node> cut;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine ParticleActive();
};

}  // namespace general_hospital
