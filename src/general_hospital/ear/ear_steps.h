#pragma once

#include "general_hospital/arm/arm_steps.h"
#include "general_hospital/items_drag.h"

namespace general_hospital {

// The ear's eight steps: the syringe drains two pimples, the cotton bud cleans the ear, the laser
// burns a spot away, the tube puts paste on the cut, the spray washes a dirty patch off, the
// tissue dries the water it leaves, the needle stitches the cut and the ice pack cools the lobe.
// The syringe is EarInjectionCollision, beside the arm's.

class EarBudCollision final : public Step {
 public:
  Ref<Node> dirt;
  Ref<ItemsDrag> _ItemsDrag;
  // The wax on the bud's tip, which shows more at every rub, and only while the bud is out.
  Ref<Node> waxOnBud;
  // The jar with the used bud back in it.
  std::optional<Picture> usedJar;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
  void OnLateUpdate() override;
};

class EarLaserCollision final : public Step {
 public:
  Picture closeLaser, openLaser;
  Ref<Node> laser;
  bool isEnter = false;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void OnUpdate() override;
  Routine ParticleEnable();
  bool done_ = false;
};

class EarTubeCollision final : public Step {
 public:
  std::array<Picture, 2> tube;
  Ref<Node> tubePaste;
  // How the cut looks once the paste has soaked in, if it shows the change.
  std::optional<Picture> soothedLook;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine TubeAnim(Ref<Node> cut);
};

class EarSprayCollision final : public Step {
 public:
  bool isEnter = false;
  Ref<Particles> waterSpray;
  Ref<Node> sprayDirt;
  std::array<Ref<Node>, 3> waters;
  Ref<AudioSource> audioShower;

 private:
  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void OnUpdate() override;
  Routine ParticleEnable();
  bool done_ = false;
};

class EarWaterCollision final : public Step {
 public:
  std::array<Ref<Node>, 3> waters;
  Ref<Node> waterTissue;
  Ref<Node> splash;
  // The rings on the drops, by drop.
  std::array<Ref<Node>, 3> rings;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnUpdate() override;
  bool done_ = false;
  Ref<Node> wiping_;  // the drop it last dried
};

class EarNeedleCollision final : public Step {
 public:
  int stitchNo = 0;
  std::array<Ref<Image>, 3> stitches;
  // How the cut looks under its strips once it is closed: no red line left.
  std::optional<Picture> mendedLook;

 private:
  void OnTriggerBegin(Node& other) override;
};

class EarIceCollision final : public FinalStep {
 public:
  Ref<Node> redness;
  Ref<Particles> smoke;

 private:
  void OnTriggerBegin(Node& other) override;
  void ActiveParticle();
};

}  // namespace general_hospital
