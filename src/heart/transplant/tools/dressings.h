#pragma once

#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// A bottle that is poured along the stitched wound. Child 1 of its target is the hint.
class HS_Medicine : public TrayTool {
 public:
  static constexpr const char* kTarget = "MedicineCollider";
  static constexpr Vec2 kCapOn{15, 100};
  static constexpr Vec2 kCapOpen{-26, 84};  // flipped back on its hinge, against the neck

  Ref<Node> cap;
  Ref<Particles> drops;
  Ref<Image> medicine;  // on the wound
  Ref<Node> bandage_collider;

 private:
  void OnStart() override;
  void OnPickedUp() override;
  void OnDropped() override;
  void OnTriggerBegin(Node& other) override;
  void MoveCap(Vec2 place, float degrees, float seconds);
  Routine BottleAnimation();
  Routine BottleGoBack();
};

// A roll that wraps one spot at a time. A spot's image is its bandage, and child 0 its hint.
class HS_Bandage : public TrayTool {
 public:
  static constexpr std::string_view kSpotTag = "BandageColliderTag";
  static constexpr int kBandages = 7;

 private:
  void OnPickedUp() override;
  void OnDropped() override {}  // the rings stay
  void OnTriggerBegin(Node& other) override;
  Routine BandageAnimation(Ref<Image> bandage);
  void BandageBack();

  int bandaged = 0;
};

}  // namespace heart
