#pragma once

#include "heart/clinic_test.h"
#include "heart/transplant/hs_tools.h"

namespace heart {

class OperationTest : public ClinicTest {
 protected:
  // The scene of level 4, 5 or 9, with its first tool in the tray.
  void EnterOperation(int level) {
    Constans::GP_NO = level;
    Enter(level == 4   ? "5_HeartTransplant"
          : level == 5 ? "5_HeartTransplant 2"
                       : "5_HeartTransplant 4");
  }
  static HS_Tools& Manager() { return *Find<HS_Tools>(); }
  // Skips to the tool in that holder.
  void SkipTo(int holder) {
    for (const Ref<Node>& other : Manager().tools) {
      if (other->ChildCount() > 0) other->ChildAt(0).Tagged(kUntagged).At(kOutOfSightX, 0);
    }
    Manager().EnableTool(holder);
    RunSeconds(1);
  }
  // From the tray to its target, where it is let go.
  void Place(std::string_view tool, std::string_view target) {
    Grab(tool);
    CarryTo(tool, target);
    RunSeconds(0.4f);
    Release();
  }
  // Counts the tools that are handed over from now on: each brings the tray back from the left.
  int HandOversIn(float seconds) {
    int count = 0;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      RunFrames(1);
      count += Manager()._Tray->LocalPosition().x == -kOutOfSightX;
    }
    return count;
  }
};

}  // namespace heart
