#pragma once

#include "engine/engine.h"

namespace shell {

// Makes the node's image beat: up through the pictures `logo_location` 1 to 7, and down again.
class LogoAnimation final : public Component {
 public:
  explicit LogoAnimation(const std::string& logo_location);

 private:
  void OnStart() override { CallEvery(0.5f, 1.5f, &LogoAnimation::StartHeartbeat); }
  void StartHeartbeat() { StartRoutine(&LogoAnimation::Heartbeat); }
  Routine Heartbeat();

  std::array<Picture, 7> frames_;
};

// Scrolls the picture of the node's image along its own y axis, without end.
class QuadHeartbeatAnimation final : public Component {
 public:
  float scrollSpeed = -0.5f;  // picture lengths a second

 private:
  void OnUpdate() override { node().image().textureOffset = {0, Now() * scrollSpeed}; }
};

}  // namespace shell
