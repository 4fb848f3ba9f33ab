#pragma once

#include "foot/tool_dirt/dirt_tool.h"

namespace foot::tool_dirt {

// On each wound: the bandage laid on it, and the wound that heals under it.
class BandageToolSupportScript final : public Component {
 public:
  void EnableBandage();
  void HealWound();

  bool hasBandage = true;
  Ref<Node> thisBandage;
  Ref<Image> thisWound;
};

// Lays a bandage on each wound; after the last the level is complete.
class BandageToolScript final : public DirtTool {
 public:
  void SetLevelPref();
  // Slides the tray slot out.
  void MoveOut();
  void GamePlayDone();

  Ref<Node> GO_bandageSprite;
  Ref<Node> GO_DonePopUp;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Done();

  // Its glide home from a wound, which takes half a second.
  static constexpr float kBackHome = 0.55f;
  // From where it lays a plaster to where it waits beside it, clear of it.
  static inline const Vec3 kLiftOff{40, 56, 0};
};

// Sprays once, and completes the level.
class SprayToolScript final : public DirtTool, public NamedMessages {
 public:
  void DoSpray(Node& dirt);
  void GamePlayDone();
  void CanIntract() {}
  void Receive(std::string_view message) override {
    if (message == "CanIntract") CanIntract();
  }

  Ref<Particles> sprayParticles;
  Ref<PositionTweener> sprayBottleCapTween;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Spray(Ref<Node> dirt);
};

// Massages the foot along a fixed way through its parent's frame, then completes the level.
class MassagerToolScript final : public DirtTool {
 public:
  void DoMassage(Node& dirt);

  static inline const Vec3 kHigh{350, 545, 0};
  static inline const Vec3 kLow{300, 65, 0};

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Massage(Ref<Node> dirt);
  Routine Done();
};

}  // namespace foot::tool_dirt
