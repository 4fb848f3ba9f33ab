#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The ice pack that opens level 1: held on the swollen toe, it cools the swelling away frame by
// frame while a bar fills.
class IceToolScript final : public SurgeryTool {
 public:
  IceToolScript();

  Picture& iceToolBag = heldPicture;
  Picture& iceToolIcon = trayPicture;
  bool isCollide = false;
  bool isParticleEnable = false;
  Ref<Node> swelling;
  Ref<Node> injection;  // the next tool
  Ref<Tweener> iceBar;  // slides the bar in while cooling
  Ref<Image> fillBar;
  std::vector<Ref<Image>> medicine;  // hidden when the scene starts

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnContact(Node& other) override;
  void OnContactEnd(Node& other) override;
  Routine FinishTool();
};

}  // namespace foot
