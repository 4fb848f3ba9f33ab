#pragma once

#include "engine/engine.h"

namespace dentist {

// A place on the teeth that answers one tool, once.
class BracesSpot : public Component {
 public:
  Ref<Node> hint;

 protected:
  explicit BracesSpot(const char* toolName) : toolName_(toolName) {}
  virtual void OnTreated() = 0;

 private:
  void OnTriggerBegin(Node& other) override;

  const char* toolName_;
};

class BracesCreamCollider final : public BracesSpot {
 public:
  BracesCreamCollider();

  Ref<Node> creamImageGO;

 private:
  void OnTreated() override { StartRoutine(&BracesCreamCollider::CreamAnimE); }
  Routine CreamAnimE();
};

// The braces pop on, and then the cream fades while the teeth straighten.
class BracesCollider final : public BracesSpot {
 public:
  struct CrookedTooth {
    Ref<Node> tooth;
    Vec2 correctPos;
  };

  BracesCollider();

  Ref<Node> bracesCreamGO, bracesImageGO;
  std::vector<CrookedTooth> teethToCorrect;
  Ref<Node> timer;

 private:
  void OnTreated() override { StartRoutine(&BracesCollider::BracesAnimE); }
  Routine BracesAnimE();
};

// Fills once when it is first shown, and slides away to the left.
class BracesTimer final : public Component {
 public:
  Ref<Image> imgOfTimer;
  Ref<Node> parent;  // what slides

 private:
  void OnStart() override { StartRoutine(&BracesTimer::TimerE); }
  Routine TimerE();
};

}  // namespace dentist
