#pragma once

#include "engine/engine.h"

namespace dentist {

// On a tray whose tools lie among its own children: the tray's picture shows only while one of
// them rests in it, so that no empty tray waits on the screen while its tool is at work. The tools
// themselves are never faded.
class EmptyTrayFades final : public Component {
 private:
  void OnLateUpdate() override;
  bool HoldsATool(Node& parent, int depth);

  float shown_ = 0;  // so that it never shows for a moment before its first tool
};

}  // namespace dentist
