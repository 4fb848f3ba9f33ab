#pragma once

#include "general_hospital/arm/arm_places.h"
#include "general_hospital/step.h"

namespace general_hospital {

// The arm's six steps: the syringe drains five boils, the tweezer takes five steel pieces out onto
// a side tray, the cotton cleans the five wounds they leave, the tissue wipes the blood, the bottle
// pours antiseptic on the cut and the bandage covers it.

class InjectionCollision final : public Step {
 public:
  bool isPhora1 = false, isPhora2 = false, isPhora3 = false, isPhora4 = false, isPhora5 = false;
  bool isClicked = false;
  std::array<Ref<Node>, 5> hints;  // hint1 to hint5, over the boils
  Ref<Node> hintToClick;
  int phoraCount = 5;

  bool& FlagOf(int boil);

 private:
  void OnTriggerBegin(Node& other) override;
  Routine HintDisable();
};

// The ear's syringe, which the same plunger serves: it sits in one of two pimples at once.
class EarInjectionCollision final : public Step {
 public:
  bool pimple1 = false, pimple2 = false;
  std::array<Ref<Node>, 3> waters;
  Ref<Node> hint1, hint2;
  // Resetting after a pimple: the plunger says so, and no pimple counts meanwhile.
  bool resetting = false;

 private:
  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  std::vector<std::string> entered_;
};

// The plunger's handlers: each drag event draws a little of the boil the syringe sits in. The arm
// binds Drag, the ear DragEarInjection.
class InjectionBackDrag final : public Step {
 public:
  void BeginDrag();
  void Drag();
  void DragEarInjection();

  Ref<Node> dirt;
  Ref<Node> cup;  // beside the tray, where it empties
  Ref<Node> injectionBack;
  std::array<Ref<Node>, 5> phoras;  // phora1 to phora5
  Vec3 sidePosInjection;
  Ref<Node> hintToClick;
  Ref<Node> imageToMove;
  Vec3 ItemPos;
  Ref<Node> injection;
  Ref<Node> phora;
  Ref<InjectionCollision> _InjectionCollision;
  Ref<EarInjectionCollision> _EarInjectionCollision;

 private:
  // One pull; true once the barrel is full.
  bool Pull(Node& boil);
  Routine InjectionReset(Vec3 side, Ref<Node> boil);
  Routine EarInjectionReset(Vec3 side, Ref<Node> boil);
};

class ArmTweezerCollsion final : public Step {
 public:
  Picture closeTweezer;
  Ref<Node> sideTray;
  bool isTrayCome = false;
  std::array<Ref<Node>, 5> hints;

 private:
  void OnTriggerBegin(Node& other) override;
};

class ArmSideTrayCollision final : public Step {
 public:
  Picture openTweezer;
  std::array<Ref<Node>, 5> nails;
  int nailCount = 5;
  // Where the step's end sparkles: on the arm, not on the dish, which stays.
  Ref<Node> doneAt;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine ParticleCoroutine();
  bool emptied_ = false;
};

class ArmCottonInjuryCollision final : public Step {
 public:
  std::array<Ref<Node>, 5> injuries;
  Ref<Node> dirtyCotton;
  Ref<Node> injury;

 private:
  void OnTriggerBegin(Node& other) override;
  bool done_ = false;
};

class ArmTissueCollision final : public Step {
 public:
  Ref<Node> dirtyTissue;
  Ref<Node> blood;

 private:
  void OnTriggerBegin(Node& other) override;
  bool done_ = false;
};

// Drags itself (an OwnDrag beside it carries it), with its cap off while it is held, and pours on
// the cut. The drag handlers call these two beside the OwnDrag's. The finger's bottle is the same
// with other numbers.
class ArmAntisepticCollision : public Step {
 public:
  ArmAntisepticCollision()
      : ArmAntisepticCollision({37, BottleAtWork(), arm::kBottleTurn, {}, false}) {}

  void PyodineBeginDrag();
  void PyodineEndDrag();

  Ref<Node> cap;  // laid on the tray while the bottle is out
  Ref<Particles> antisepticLiquid;
  // Where given, a stream from its spout pours in place of the drops.
  Ref<Node> stream;
  Ref<Node> ointmentOnCut;
  // The cut's look once the antiseptic has soaked in, so that the pour leaves its mark.
  std::optional<Picture> treatedLook;

 protected:
  struct Setting {
    int hint;
    Vec3 workPlace;
    float turn;
    std::optional<Vec3> ointmentPlace;  // under the cut; or where it is
    bool handsTheCutOver;               // the hand-over opens the cut's trigger, or the bottle does
  };
  explicit ArmAntisepticCollision(Setting setting) : setting_(setting) {}
  // Over the arm's cut, where it pours.
  static Vec3 BottleAtWork() {
    const Vec2 place = arm::OnTray(arm::kCut) + arm::kBottleFromCut;
    return {place.x, place.y, 0};
  }

 private:
  Setting setting_;

  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  Routine OintmentAppear(Ref<Node> cut);
  bool IsFrozen() const { return node().tag == shell::kNotMoveTag; }
};

class armBandageCollision final : public FinalStep {
 public:
  Ref<Node> bandage;

 private:
  void OnTriggerBegin(Node& other) override;
};

}  // namespace general_hospital
