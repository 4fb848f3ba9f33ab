#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// The syringe: put on a swelling and pressed, it draws the swelling off. There are two.
class InjectionTool final : public TreatmentTool {
 public:
  static constexpr const char* kName = "InjectionTool";
  static constexpr const char* kTarget = "InjectionCollider";
  static constexpr Vec2 kPlungerIn{0, -46};

  InjectionTool() : TreatmentTool(7) {}
  void ObjectPointerDown() override;
  bool AwaitsPress() const { return isCollided && !isPressed; }

  Ref<Node> stationaryGO, moveableGO;  // its two looks
  Ref<Node> injectionHandle;
  Ref<Image> imgOfSyrum;

 private:
  void ShowInHand(bool inHand) override;
  void OnPickedUp() override { Sounds().PlayButtonTapSound(); }
  void OnHit(Node& other) override;
  Routine PopE() { return Pop(node()); }
  Routine MoveBackE();

  Ref<Node> otherGO;
  int count = 0;
  bool isCollided = false;
  bool isPressed = false;
};

// A swelling.
class InjectionCollider final : public Component {
 public:
  Ref<Node> hint;

 private:
  void OnTriggerBegin(Node& other) override;
};

}  // namespace dentist
