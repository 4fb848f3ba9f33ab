#pragma once

#include "general_hospital/step.h"

namespace general_hospital {

// The eye's five steps: the tissue dries the tears, the tweezer takes three pieces out onto a side
// tray, the laser burns four pimples away, the cotton wipes the red ring, and three drops go in.

class TissueCollisionEye final : public Step {
 public:
  Ref<Node> water;         // the wet patch, which fades
  Ref<Node> wateryTissue;  // the tissue's wet layer, which grows

 private:
  void OnTriggerBegin(Node& other) override;
};

class TweezerCollision final : public Step {
 public:
  // The tweezer holding each piece, by its number less one: "dirt1", "greenDirt", "pin".
  std::array<Picture, 3> holding;
  Ref<Node> sideTray;
  int toolUseCount = 3;

 private:
  void OnTriggerBegin(Node& other) override;
};

// On the side tray, which lays down the piece that the tweezer brings.
class SideTrayCollision final : public Step {
 public:
  std::array<Ref<Node>, 3> pieces;  // as they lie on the tray, hidden at first
  Picture originalTweezer;
  Ref<TweezerCollision> _TweezerCollision;

 private:
  void OnTriggerBegin(Node& other) override;
  void TweezerTrayCollision(Node& piece, Node& tweezer);
  Routine ParticleEnab();
  bool emptied_ = false;
};

// On each of the four pimples, tagged "Pimple1" to "Pimple4": it fades while the laser touches.
class LaserCollision final : public Step {
 public:
  Picture laser1, laser2;  // at rest, firing
  Ref<Node> laser;
  Ref<Node> pimple;  // where its sparkle plays
  bool isEnter = false;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void OnUpdate() override;
  void Burn(int number);
  static bool& FlagOf(int number);
};

class CottonEyeCollision final : public Step {
 public:
  Ref<Node> dirtyCotton;

 private:
  void OnTriggerBegin(Node& other) override;
  bool done_ = false;
};

// Tilts over the eye and, pressed three times, lets three drops fall into it.
class DropperCollision final : public FinalStep {
 public:
  void PointerDown() { StartRoutine(&DropperCollision::DropAnim); }

  Ref<Node> drop;  // the dropper's child
  // A drop that hangs at the tip while the dropper is ready over her eye, so that the drop seen on
  // her pupil is seen to come from it.
  Ref<Node> bead;
  Ref<Node> hintOnDropper;
  Ref<Node> eye;
  Ref<Node> redness;  // the red in the white of the eye, which each drop clears a third of
  Picture squeezeDropper, openDropper;
  bool isDropFall = false;
  int dropCount = 3;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine hintActive();
  Routine DropAnim();
  Routine DropEnableFalse();
  Routine GoHome();
  void OnLateUpdate() override {
    if (bead) bead->SetActive(isDropFall && dropCount > 0);
  }
};

}  // namespace general_hospital
