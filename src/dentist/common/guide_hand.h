#pragma once

#include "engine/engine.h"

namespace dentist {

// Shows the way from a tool to the first target that is still waiting for it, over and over. With
// no such target it taps on the tool. It keeps out of sight while a finger is down.
class GuideHand final : public Component {
 public:
  Ref<Node> hand;
  Ref<Node> tool;
  std::string targetTag;
  std::function<bool()> wanted;  // asked only while the tool exists and is active

 private:
  void OnUpdate() override;
  Routine Point();
};

}  // namespace dentist
