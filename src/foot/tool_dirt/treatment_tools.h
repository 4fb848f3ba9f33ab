#pragma once

#include "foot/tool_dirt/dirt_tool.h"

namespace foot::tool_dirt {

// Lies on a dirt for 2 s while it fades away. Its last dirt can end the level.
class IceBagToolScript final : public DirtTool {
 public:
  Ref<Particles> iceParticles;
  bool hasToSetLevelPref = false;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
  Routine Treat(Ref<Node> dirt);
};

// Sucks a dirt away.
class SucktionToolScript final : public DirtTool {
 public:
  Ref<Node> SuckingParticals;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Treat(Ref<Node> dirt);
};

// Burns a dirt away in ten blinks of its beam, or kills a germ.
class LaserToolScript final : public DirtTool {
 public:
  Ref<Node> GO_laserBeam;
  bool isRemovingGerms = false;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Treat(Ref<Node> dirt);
};

// On each cut: the gel that fills it, and where the tube squeezes from.
class GelToolSupportScript final : public Component {
 public:
  void ApplyGel(Node& tube);
  void HealCut();

  Ref<Image> thisGel;
  Ref<Image> thisCut;
  Vec3 thisTubeEndingPosition;

 private:
  Routine Fill();
};

// Squeezes gel into a cut, which then heals.
class GelToolScript final : public DirtTool {
 public:
  void Apply(Node& dirt);

 private:
  void OnTriggerBegin(Node& other) override {
    if (Counts(other)) Apply(other);
  }
  Routine Treat(Ref<Node> cut);
  Routine Done();
};

// On each dirt the tweezer plucks: the blood it leaves.
class TweezerToolSupportScript final : public Component {
 public:
  void EnableBlood() {
    if (blood) blood->SetActive(true);
  }
  Ref<Node> blood;
};

// Plucks a dirt, carries it to the dish, lets it go there and goes back to its tray.
class TweezerToolScript final : public DirtTool {
 public:
  Ref<Node> GO_spriteWithDirt;
  bool dirtHasBloodToEnable = false;
  // Where what they pluck is dropped, when there is one: the place they leave for.
  Ref<Node> dish;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine CarryOut();
  void ShowHolding(bool holding);
  void DropHeldPiece();

  static constexpr float kDropFall = 30;
  static constexpr float kDropTime = 0.3f;
  int dropped_ = 0;
};

}  // namespace foot::tool_dirt
