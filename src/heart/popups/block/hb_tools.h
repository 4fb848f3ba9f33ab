#pragma once

#include "heart/popups/block/hb_manager.h"

namespace heart {

// A tool that treats every target of its kind in the open close-up. A target's child 0 marks it.
class HeartBlockTool : public PopupTool {
 public:
  Nodes hints;  // the markers, shown while the tool is dragged
  Event onFinished;

 protected:
  void OnStart() override;
  void OnPickedUp() override;
  void OnDropped() override { SetShown(hints, false); }
  void ChangeImages() override;

  // Counts the target, which takes no further part.
  void TickOff(Node& target);
  void GoHome();
  // Home and away; the next tool follows.
  void HandOn();

  Ref<HB_Manager> _toolsManager;
  int collision_no = 0;  // targets done
};

// Held on a clot for three seconds, it sucks it up. After a slip the next try takes five.
class HB_Vacumm : public HeartBlockTool {
 public:
  static constexpr std::string_view kTarget = "VaccumColliderTag";
  static constexpr Vec2 kNozzle{-100, 250};
  static constexpr Vec2 kHoseStart{-8, -100};

  Ref<Node> sucker_bulge;  // the clot on its way down the hose
  Ref<Node> _particle;

 private:
  void OnUpdate() override;
  void OnTriggerStay(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void SetSucking(Node& clot, bool sucking);
  Routine Suck(Ref<Node> clot);
  void VaccumBack();

  bool isStartTimer = false;
  float timer = 3;
  int total_collisions = 0;
};

// Burns a lump of fat away for every three seconds that it has spent on any of them.
class HB_Laser : public HeartBlockTool {
 public:
  static constexpr std::string_view kTarget = "LaserColliderTag";
  static constexpr float kHeldDegrees = 90;
  static constexpr float kHeldScale = 1.4f;

  Ref<Image> beam;
  Ref<Node> sparks;

 private:
  void OnPickedUp() override;
  void OnDropped() override;
  void OnUpdate() override;
  void OnTriggerStay(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void SetBurning(bool burning);
  Routine Blink();
  void LaserBack() { HandOn(); }

  bool isCollided = false;
  float timer = 3;
};

// Hangs over a sore spot until it is squeezed. The second drop ends the operation.
class HB_Dropper : public HeartBlockTool {
 public:
  static constexpr std::string_view kTarget = "DropperColliderTag";
  static constexpr Vec2 kDropStart{-54, -74};

  void DropperPress();
  void DropperUnpress() { ShowSqueezed(false); }

  Ref<Node> dropper_pressed;
  Ref<Node> drop;
  Event onSqueezed;

 private:
  void OnTriggerBegin(Node& other) override;
  void ShowSqueezed(bool squeezed);
  Routine Drip();
  void DropperBack();

  Ref<Image> this_collider;  // the sore spot below
};

}  // namespace heart
