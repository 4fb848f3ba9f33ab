#pragma once

#include "foot/tool_dirt/messages.h"

namespace foot::tool_dirt {

// A creature that walks its path on the skin, with its own sound, until it is stopped by name
// ("StopAnimation").
class CreatureAnimation : public Component, public NamedMessages {
 public:
  void Receive(std::string_view message) override {
    if (message == "StopAnimation") StopAnimation();
  }
  virtual void StopAnimation();

  Ref<AudioSource> audio;

 protected:
  void OnStart() override;
  virtual Routine Walk() = 0;
  // A move or a turn in the parent's frame, at an even pace.
  void MoveLocal(Vec3 to, float seconds);
  void TurnLocal(float degrees, float seconds);
};

class AntAnimationScript final : public CreatureAnimation {
 public:
  bool isAlive = true;

 private:
  Routine Walk() override;
  void StopAnimation() override;
};

// It disappears when it is stopped.
class LobsterAnimationScript final : public CreatureAnimation {
 public:
  bool isAlive = true;

 private:
  Routine Walk() override;
  void StopAnimation() override;
};

// It pulses without end, and disappears when it is stopped.
class EarthWormAnimationScript final : public CreatureAnimation {
 private:
  Routine Walk() override;
  void StopAnimation() override;
};

// Walks `ant` through a path of points, each after a wait, without end.
class GermsAnimationScript_Dorvanek final : public Component {
 public:
  Ref<Node> ant;
  std::vector<Vec3> antMovements;
  std::vector<float> antMovementsTime, antMovementsWait;

 private:
  void OnStart() override;
  Routine Path();
};

// On a germ that the laser kills: it fades, splashes and stops its creature.
class GermsKillController final : public Component {
 public:
  void KillGerm();

  Ref<Image> GO_GermSplashImage;
  Ref<Node> GO_GermAnimationScript;
  std::string funtionToStopAnimation = "StopAnimation";

 private:
  void OnStart() override;
};

}  // namespace foot::tool_dirt
