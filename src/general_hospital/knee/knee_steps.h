#pragma once

#include "general_hospital/head/head_steps.h"

namespace general_hospital {

// The knee's six steps: the cotton wipes the blood, the ice pack cools the bruise, the spray, the
// ointment tube and five mending strips close the cut, and a bandage covers it.

class KneeCottonCollisiom final : public Step {
 public:
  Ref<Node> dirtyCottonAlpha;

 private:
  void OnTriggerBegin(Node& other) override;
};

// Silent, and with no layer of its own: only the bruise fades, and goes down as it fades.
class KneeIceCollision final : public Step {
 public:
  float fullSize = 1;  // the bruise's, before it is cooled

 private:
  void OnTriggerBegin(Node& other) override;
};

// It works on the skin just left of the cut, clear of her shorts.
class KneeSprayCollision final : public SprayCollision {
 public:
  KneeSprayCollision()
      : SprayCollision(
            {"Cut", {-108, 557, 0}, 2, true, &Manager::ActiveKneeTube, {0, 0, -90}, -15}) {}
};

// Squeezes its paste onto the cut, which then soaks in and leaves the cut calmer.
class KneeTubeCollision final : public Step {
 public:
  static constexpr float kRestScale = 0.4f;  // in its tile
  std::array<Picture, 2> tube;               // as it is, squeezed
  Ref<Node> tubePaste;
  std::optional<Picture> soothedLook;  // the cut's, under the paste as it soaks in

 private:
  void OnTriggerBegin(Node& other) override;
  Routine TubeAnim(Ref<Node> cut);
};

// Lays the strips one at a time: in the hand it is the one strip it lays next, in its tile the fan
// of those still to be laid.
class KneeNeedleCollsion final : public Step {
 public:
  int stitchNo = 0;
  Ref<Node> cut;
  std::array<Picture, 5> stitches;    // the cut with one to five
  std::array<Picture, 5> stripsLeft;  // the fan with one to five
  Picture inHand;
  Picture usedUp;  // once all five are laid
  // The deck as it waits in the tile, with the strips not yet taken, while one is carried.
  Ref<Node> deckInTile;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnLateUpdate() override;
  void OnDisable() override;
};

class KneeBandageCollsion final : public FinalStep {
 public:
  Ref<Node> bandage;  // grows over the cut

 private:
  void OnTriggerBegin(Node& other) override;
};

}  // namespace general_hospital
