#pragma once

#include "heart/popups/repair/her_tool.h"

namespace heart {

// Burns while it is held on a patch of fat, and goes back after the third.
class HER_Laser : public RepairTool {
 public:
  void FatRemoved();

  Ref<Image> imgLaserOn;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  Routine LaserAnimE();
  Routine MoveBackE();

  bool isEnter = false;
  int removeFatCount = 0;
};

// Fades a little in every physics step under the laser.
class HER_Fat : public RepairTarget {
 public:
  static constexpr std::string_view kTag = "_HeartFat";

 private:
  void OnTriggerStay(Node& other) override;

  float a = 1;  // what is left of it
  bool isDone = false;
};

}  // namespace heart
