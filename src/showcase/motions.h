#pragma once

#include "engine/engine.h"

namespace showcase {

// Flies its node along +z, and moves each ring it has left behind to the far end of the row.
class TunnelFlight final : public Component {
 public:
  float speed = 6;
  float ringLength = 4;
  std::vector<Ref<Node>> rings;

 private:
  void OnUpdate() override;
};

// Hops up and down on the spot, as the hopper does between platforms.
class Hop final : public Component {
 public:
  float height = 0.8f;
  float seconds = 0.6f;

 private:
  void OnStart() override { rest_ = node().LocalPosition(); }
  void OnUpdate() override;

  Vec3 rest_;
};

// Turns about its own y axis.
class Spin final : public Component {
 public:
  float degreesPerSecond = 120;

 private:
  void OnUpdate() override { node().Rotate({0, degreesPerSecond * DeltaTime(), 0}); }
};

}  // namespace showcase
