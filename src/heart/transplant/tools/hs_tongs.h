#pragma once

#include "heart/transplant/heart_animation.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// The heart tongs. They carry the old heart to the hand tray, and come back later to massage the
// new one until it beats.
class HS_Tongs : public TrayTool {
 public:
  static constexpr const char* kHeartTarget = "TongCollider";
  static constexpr const char* kMassageTarget = "TongMassageCollider";
  static constexpr Landing kGrip{{-93, 66}, 255};

  Ref<Node> tong_inpos;  // the closed tongs; its scale tweener is the squeeze
  Ref<Heart_Animation> bad_heart;
  Ref<Collider> TongMassgeHeartCollider;

 private:
  void OnPickedUp() override;
  void ChangeImages() override;
  void OnTriggerBegin(Node& other) override;
  void CloseOn(Node& target, Landing landing);
  void AfterCollision();
  Routine PutHeartOnTray(Ref<Node> tray);
  Routine MassageHeart();
  void TongBack();
  void ShowClosed(bool closed);
};

}  // namespace heart
