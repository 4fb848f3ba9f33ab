#pragma once

#include "general_hospital/items_drag.h"
#include "general_hospital/step.h"

namespace general_hospital {

// The head's five steps: cotton on the dirty wound, spray on it, the plier pulls the nail, the
// tissue wipes the bold injury, and a bandage goes on the small one.

// Rubs any trigger it meets (only the wound's is on), until its own dirt is full.
class CottonCollision final : public Step {
 public:
  Ref<Node> dirtyCottonAlpha;
  Ref<ItemsDrag> _ItemsDrag;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
};

// Sprays three times from where it works, and comes home. The head's reacts to whatever it meets
// (only the wound's trigger is on); other levels' test the name of what they meet.
class SprayCollision : public Step {
 public:
  SprayCollision()
      : SprayCollision({"", {-233, 804, 0}, 1, false, &Manager::ActivePlier, {0, 120, 0}, -20}) {}

  std::array<Picture, 2> spraySprites;  // at rest, spraying
  // What the spray leaves clean, and how it then looks: the touched target unless another is given.
  std::optional<Picture> sprayedLook;
  Ref<Node> sprayed;

 protected:
  using Manager = HeadSurgeryGameManager;
  struct Setting {
    std::string_view target;  // empty: the tool's own name is tested instead
    Vec3 workPlace;
    int hint;
    bool reopensTarget;
    void (Manager::*handOver)();
    Vec3 sparkleAt;
    float angle = -45;  // at work, the nozzle turned down at the wound by this much
  };
  explicit SprayCollision(Setting setting) : setting_(setting) {}

 private:
  void OnTriggerBegin(Node& other) override;
  Routine SprayAnim(Ref<Node> wound);
  void HandOver();
  Setting setting_;
  bool spraying_ = false;
};

// Closes its jaws on the nail and carries it back to the tray.
class PlierCollision final : public Step {
 public:
  // Where its jaws' tips meet, from its middle, where the nail is held.
  static constexpr Vec2 kTips{-55, 120};

  Ref<Node> plier1, plier2;  // the jaws
  // The wound the nail was in, which closes once the nail is out.
  Ref<Node> wound;
  Picture closedLook;

 private:
  void OnTriggerBegin(Node& other) override;
  // Carried, it is already turned as it works, its handles out towards her ear and off her face.
  void OnLateUpdate() override;
  Routine PlierOnTray(Ref<Node> nail);
  bool working_ = false;
};

// Wipes the bold injury until its own dirt is full.
class TissueCollision final : public Step {
 public:
  Ref<Node> dirtyTissueAlpha;
  // The scrape the blood hid, which the wipe clears along with it, down to her own cheek.
  Ref<Node> graze;
  Ref<ItemsDrag> _ItemsDrag;

 private:
  void OnCreate() override;
  void OnTriggerBegin(Node& other) override;
};

// Sticks on the small injury, stores the key that opens level 2 and ends the level.
class BandageCollision final : public FinalStep {
 private:
  void OnTriggerBegin(Node& other) override;
  Routine ParticlesCoroutine(Ref<Node> injury);
};

}  // namespace general_hospital
