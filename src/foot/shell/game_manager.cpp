/*
 * Places the one sparkle burst and plays it; the overloads differ in whose frame the place is
 * given, and each leaves the burst under the canvas.
 */
#include "foot/shell/game_manager.h"

#include "services/gameplay_ads.h"

namespace foot {

void GameManager::OnStart() {
  services::ShowTopBanner();
  if (fadeBlackBg && blackBg) blackBg->CrossFadeAlpha(0, 1);
}

void GameManager::EnableParticle() {
  Sparkles().SetParent(*Canvas);
  Sparkles().SetLocalPosition({0, 0, -100});
  Play();
}

void GameManager::EnableParticle(Ref<Node> parent) {
  Sparkles().SetParent(*parent);
  Sparkles().SetLocalPosition({0, 0, -100});
  // The target's frame only serves to find the place; back under the canvas, the burst no longer
  // follows the target.
  Sparkles().SetParent(*Canvas);
  Sparkles().SetLocalScale({1, 1, 1});
  Play();
}

void GameManager::EnableParticle(Vec3 givenPos) {
  Sparkles().SetParent(*Canvas);
  Sparkles().SetLocalPosition(givenPos);
  Play();
}

void GameManager::EnableParticle(Vec3 givenPos, Ref<Node> parent) {
  Sparkles().SetParent(*parent);
  Sparkles().SetLocalPosition({0, 0, 0});
  Sparkles().SetLocalPosition(givenPos);
  Sparkles().SetParent(*Canvas);
  Play();
}

}  // namespace foot
