#pragma once

#include "engine/engine.h"

namespace tunnel {

// Makes a pickup turn over and over.
class EnergyCell final : public Component {
  void OnStart() override;
};

// Blinks its renderer from one material to the other and back, every twice `duration` seconds;
// switched off, it shows the first.
class FadeColor final : public Component {
 public:
  Material material1, material2;
  float duration = 0.2f;

 private:
  void OnStart() override { rend = node().Get<MeshRenderer>(); }
  void OnUpdate() override;
  void OnDisable() override;

  Ref<MeshRenderer> rend;
};

// Marks the game-over flash; the screen flow fades it.
class FlashAnimation final : public Component {};

}  // namespace tunnel
