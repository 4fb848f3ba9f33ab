#pragma once

#include "eye/cleaning/cleaning_tools.h"

namespace eye {

// Something on the eye that one tool removes. It is live while its trigger is on.
class CleaningTarget : public Component {
 public:
  Ref<GamePlay2Manager> _gamePlay2Manager;
  Ref<Node> finishParticle;
  Ref<Node> hint;
  Event onRemoved;

 protected:
  void Remove(void (GamePlay2Manager::*counter)());
};

class TweezerBug final : public CleaningTarget {
  void OnTriggerBegin(Node& other) override;
};

// Every physics step under its tool books a little fading, which falls due 2 s later. It counts as
// removed only when the tool touches it after it has faded.
class SlowDirt : public CleaningTarget {
 public:
  // Each time its tool comes onto it.
  Event onTouched;

 protected:
  explicit SlowDirt(std::string_view toolTag) : toolTag_(toolTag) {}

  virtual void Fade() = 0;
  virtual void RemoveIfFaded() = 0;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerStay(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  Routine KeepFading();

  std::string_view toolTag_;
  bool isCollided = false;
};

class LaserDirt final : public SlowDirt {
 public:
  LaserDirt();

  Ref<Laser> _laser;

 private:
  void Fade() override { node().image().color.a -= 0.05f; }
  void RemoveIfFaded() override;
};

class ShowerDirt final : public SlowDirt {
 public:
  ShowerDirt();

 private:
  void Fade() override;
  void RemoveIfFaded() override;

  float fadeAmount = 1;
};

// Every touch of the tissue is one wipe, and it is dry as the eighth ends.
class EyeWaterCollider final : public CleaningTarget {
 public:
  Event onWiped;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;

  float fadeAmount = 1;
};

}  // namespace eye
