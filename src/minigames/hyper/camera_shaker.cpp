#include "minigames/hyper/camera_shaker.h"

#include <glm/gtc/noise.hpp>

namespace hyper {

Noise::Noise(float speed)
    : seed(RandomFloatIncluding(0, 1), RandomFloatIncluding(0, 1)), speed(speed) {}

// The library's noise runs from -1 to 1; the game's wants it from 0 to 1 before it is spread.
float Noise::Step(float seconds) {
  seed += Vec2(1) * speed * seconds;
  const float perlin = (glm::perlin(glm::vec2(seed)) + 1) / 2;
  return 2 * perlin - 1;
}

void CameraShaker::ShakeCam() {
  if (ToShake) return;
  StartRoutine(&CameraShaker::ShakeWait);
  Vibrate();
}

Routine CameraShaker::ShakeWait() {
  co_await Seconds(waitTime);
  initPos = node().Position();
  noiseBigX = Noise(bigSpeed);
  noiseBigY = Noise(bigSpeed);
  noiseSmallX = Noise(smallSpeed);
  noiseSmallY = Noise(smallSpeed);
  ToShake = true;
  co_await Seconds(ShakeTime);
  ToShake = false;
  Vibrate();
}

void CameraShaker::OnUpdate() {
  if (!ToShake) return;
  const float step = DeltaTime();
  const float bigX = noiseBigX.Step(step), smallX = noiseSmallX.Step(step);
  const float bigY = noiseBigY.Step(step), smallY = noiseSmallY.Step(step);
  node().SetPosition(initPos + Vec3(bigX * bigRadius + smallX * smallRadius,
                                    bigY * bigRadius + smallY * smallRadius, 0));
}

void CameraRest::OnLateUpdate() {
  if (shaker && shaker->ToShake) return;
  const Vec3 at = node().Position();
  if (at == home_) return;
  // Eased: most of the way in a third of the time, and the last hair's breadth at once.
  const float share = 1 - std::exp(-3 * DeltaTime() / settleTime);
  const glm::vec3 next = glm::mix(glm::vec3(at), glm::vec3(home_), share);
  node().SetPosition(glm::distance(next, glm::vec3(home_)) < 0.0005f ? home_ : Vec3(next));
}

}  // namespace hyper
