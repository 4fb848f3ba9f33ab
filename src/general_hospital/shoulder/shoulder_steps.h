#pragma once

#include "general_hospital/step.h"

namespace general_hospital {

// The shoulder's seven steps: the zit tool squeezes two zits, the tissue wipes what they leave,
// the gel tube soothes the two spots, the ice pack cools the swelling round the wound, the bottle
// pours antiseptic on it, a second tissue wipes it off, and the spray finishes.

// Drags itself (its handlers are an OwnDrag beside it); five touches squeeze a zit.
class ZitCollision final : public Step {
 public:
  int bigZitCount = 0, smallZitCount = 0;
  Ref<Node> bigZit, smallZit;
  Ref<Node> splash1, liquid1, splash2, liquid2;
  Ref<Node> Chalay;

 private:
  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  Routine WoundSplashAnim(Ref<Node> splash, Ref<Node> liquid);
  Routine ParticleEnable(Ref<Node> place);
  bool done_ = false;
};

// The sparkles that come 0.6 s after a shoulder step's end, where they were put or under a thing.
class ShoulderStep : public Step {
 protected:
  Routine TimedSparkle();
  Routine TimedSparkleUnder(Ref<Node> place);
  bool done_ = false;
};

class ShoulderTissueCollision final : public ShoulderStep {
 public:
  Ref<Node> dirtyTissue, liquid1, liquid2;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnUpdate() override;
  Ref<Node> wiping_;  // the bead it last wiped
};

class ShoulderTubeCollision final : public ShoulderStep {
 public:
  Ref<Node> gel1, gel2;
  int gelCount = 0;
  Picture soothedSpot;  // what a spot looks like under its gel

 private:
  void OnTriggerBegin(Node& other) override;
  Routine GelDisappear(Ref<Node> gel);
  std::vector<std::string> gelled_;
};

class ShoulderIceCollision final : public ShoulderStep {
 public:
  Ref<Node> redness;

 private:
  void OnTriggerBegin(Node& other) override;
};

class ShoulderAntisepticCollision final : public Step {
 public:
  // The drag handlers call these beside the OwnDrag's.
  void Dragged();
  void Released();

  Ref<Node> capOnTray;
  Ref<Node> LiquidOnCut;
  Ref<Particles> liquidParticle;
  // Under the liquid the wound takes its treated look, so that the tissue that dabs the liquid off
  // leaves it calmer, not as it was.
  Ref<Node> wound;
  std::optional<Picture> treatedLook;

 private:
  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  Routine AntisepticParticlesEnable();
  Routine CapDeactive();
};

class TissueAntisepticCollsion final : public ShoulderStep {
 public:
  Ref<Node> liquidOnCut, dirtyTissue, veins;

 private:
  void OnTriggerBegin(Node& other) override;
};

class ShoulderSprayCollision final : public FinalStep {
 public:
  std::array<Picture, 2> spraySprites;
  // The wound's look after each puff but the last, so that it heals a little at every puff.
  std::vector<Picture> puffLooks;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine ActiveParticle(Ref<Node> wound);
};

}  // namespace general_hospital
