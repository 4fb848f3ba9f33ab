#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// What is dropped into a drilled tooth: it settles over the opening, sinks, and rocks to and fro.
class CavityDose : public DragTool {
 public:
  void EnableTween() override {}

 protected:
  CavityDose() { missGlide_ = Swiftly(0.4f); }

  Routine SinkFrom(Vec3 opening);

 private:
  virtual void OnDropped(Vec3 opening) = 0;

  void OnPickedUp() override { Sounds().PlayButtonTapSound(); }
  void OnReleased() override { SetPulse(false); }
  void OnHit(Node& other) override;
};

// Starts the filling. It stays put until two medicines have done their work.
class Capsule final : public CavityDose {
 public:
  int count = 0;
  Ref<Node> teethFillingAnimGO;

 private:
  void OnCreate() override;
  bool InTurn() const override { return count >= 2; }
  void OnDropped(Vec3 opening) override { StartRoutine(&Capsule::Dissolve, opening); }
  Routine Dissolve(Vec3 opening);
};

// Bursts over its germ, which shrivels away.
class Medicine final : public CavityDose {
 public:
  Picture spriteOfPuchuk;
  Ref<Node> bacteriaGO;  // with an animation, a scale tweener and a rotation tweener
  Ref<Capsule> _capsule;

 private:
  bool InTurn() const override { return true; }
  void OnDropped(Vec3 opening) override { StartRoutine(&Medicine::KillGerm, opening); }
  void StunGerm();
  Routine KillGerm(Vec3 opening);
};

// The opening of the tooth. It holds itself in place for its first five seconds.
class MedicineCollider final : public Component {
 public:
  static constexpr Vec2 kPlace{4, 467};

 private:
  void OnCreate() override { StartRoutine(&MedicineCollider::RepositionE); }
  Routine RepositionE();
};

// When first shown, fills the tooth, closes the view into it and passes the turn on.
class TeethFillingAnim final : public Component {
 public:
  Ref<GameplayMainManager> _gameplayMainManager;
  Ref<DragTool> _teethHoleRemoveTool;
  Ref<Node> parentInnveViewTeeth, transparent, popupParent, trayParent;
  Ref<Node> teethHole;
  Event onFilled, onClosing;

 private:
  void OnStart() override { StartRoutine(&TeethFillingAnim::Fill); }
  Routine Fill();
  Routine SendTrayAway();
  Routine Close();
};

}  // namespace dentist
