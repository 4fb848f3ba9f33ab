#pragma once

#include "heart/popups/valve/valve_tools.h"

// The four tools that take the damaged valve out.

namespace heart {

// Numbs the valve with three puffs. The mist is child 0 of the picture in the hand.
class VALVE_Spray : public ValveTool {
 public:
  Picture movingSpraySprite_1;
  Picture movingSpraySprite_2;  // pressed

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Puff();
};

// Leaves two clips on the valve, half a second apart at the least.
class VALVE_Clip : public ValveTool {
 public:
  Nodes attachedClips;

 private:
  void OnTriggerBegin(Node& other) override;
  void SetInHand(bool inHand);

  bool isFirstTime = false;  // true once the first clip is on
};

// Cuts the valve free, one side at a time. The blades are the children of the picture in the hand.
class VALVE_Scissor : public ValveTool {
 public:
  std::array<Event, 2> onCut;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Cut(int cut);
  void SetSnipping(bool snipping);

  bool isFirstTime = false;  // true once the first cut is made
};

// Lifts the valve out and lays it on a side tray, whose child 0 marks it.
class VALVE_Tweezer : public ValveTool {
 public:
  static constexpr std::string_view kCarryingTag = "Respawn";
  // Where it goes when it is let go with the valve; the side tray must be there.
  static constexpr Vec2 kOverSideTray{113, 718};

  void BeginDrag() override;
  void Drag() override;
  void EndDrag() override;

  Picture tweezerSprite;  // holding the valve
  Ref<Node> sideTray;
  Ref<Node> emptyValve;

 private:
  void OnTriggerBegin(Node& other) override;
  bool IsCarrying() const { return node().tag == kCarryingTag; }
  void PickUp(Node& grip);
  void GoToSideTray() { MoveTo(node(), kOverSideTray, {.time = 0.25f, .local = true}); }
  Routine LayDown();

  bool held_ = false;
};

}  // namespace heart
