/*
 * Spins pickups with a tween started once, and blends a renderer's two materials by the clock.
 */
#include "minigames/tunnel/effects.h"

#include <cmath>

namespace tunnel {

void EnergyCell::OnStart() {
  RotateThrough(node(), {0, 360, 360}, {.time = 3, .ease = Ease::Linear, .local = true});
}

void FadeColor::OnUpdate() {
  if (!rend || duration <= 0) return;
  // Up from 0 to 1 and down again.
  const float phase = std::fmod(Now(), 2 * duration);
  // With duration 0.2, phase 0.3 gives (0.4 - 0.3) / 0.2 = 0.5, halfway back.
  const float t = (phase < duration ? phase : 2 * duration - phase) / duration;
  rend->material() = Material::Blend(material1, material2, t);
}

void FadeColor::OnDisable() {
  if (rend) rend->material() = material1;
}

}  // namespace tunnel
