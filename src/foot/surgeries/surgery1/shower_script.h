#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The shower head: held on a patch of mud, it washes the mud away frame by frame. Two patches.
class ShowerScript final : public SurgeryTool {
 public:
  ShowerScript();

  std::array<Picture, 2> shower;  // in the hand, in the tray
  bool isCollided = false;
  Ref<Node> mud;
  Ref<Particles> spray;
  Ref<Node> coll;
  int count = 0;
  Ref<Node> cotton;  // the next tool

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  void OnContactEnd(Node& other) override;
  void ShowPicture(int which);
  Routine IncrementCounter(Ref<Node> washed);
  Routine FinishTool();

  bool finished_ = false;
  bool spraying_ = false;
};

}  // namespace foot
