#include "foot/surgeries/surgery2/injection_cotton.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void G2InjcetionScript::OnContact(Node& other) {
  if (other.tag != "Infection") return;
  SwitchCollider(other, false);
  node().ChildAt(0).SetActive(true);
  Node& holder = *other.Parent();
  holder.SetSiblingIndex(std::min(15, holder.Parent()->ChildCount() - 1));
  HintController::HintDisable(hints);
  other.ChildAt(0).image().SetEnabled(false);
  infection = other;
  Freeze();
  SwitchTrigger(false);
  LandOn(holder);
  node().SetLocalPosition({0, -181, 0});
  Sounds().FinishParticlesSound(Sounds()._sadString);
  StartRoutine(&G2InjcetionScript::BoolEnable);
}

Routine G2InjcetionScript::BoolEnable() {
  co_await Seconds(1);
  isClicked = false;
}

void G2InjcetionScript::OnClick() {
  if (isClicked || !infection) return;
  injection->picture = injectionSprite.at(count - 1);
  infection->SetLocalScale(infection->LocalScale() - Vec3{0.5f, 0.5f, 0.5f});
  Sounds().InjectionSuckSound();
  if (count-- != 1) return;
  node().ChildAt(0).SetActive(false);
  isClicked = true;
  count = 2;
  Freeze();
  // Upright all the way home, on the screen, and laid down in the basin as it lands.
  node().SetParent(*tray);
  gameManager->EnableParticle(Ref(*infection->Parent()));
  gameManager->Sparkles().SetParent(*node().Parent()->Parent());
  Sounds().FinishParticlesSound("");
  if (infectionCount == 0) {
    StartRoutine(&G2InjcetionScript::FinishTool);
  } else {
    StartRoutine(&G2InjcetionScript::InjectionRefillAnimation);
    --infectionCount;
  }
}

Routine G2InjcetionScript::InjectionRefillAnimation() {
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  infection = {};
  co_await Seconds(1);
  toolController->TrayReverseAnimation();
  SwitchTrigger(true);
  // The full syringe goes with the basin, and is swapped for an empty one only once out of sight,
  // so that a fresh syringe is seen to come back for the next infection.
  co_await Seconds(0.45f);
  injection->picture = injectionSprite.back();
  co_await Seconds(0.55f);
  toolController->TrayAnimation();
  co_await Seconds(1);
  Unfreeze();
}

Routine G2InjcetionScript::FinishTool() {
  Freeze();
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  co_await Seconds(1);
  HandOver(*cotton);
}

void G2CottonScript::OnContact(Node& other) {
  if (other.tag != "Plaque") return;
  LowerAlpha(other, 0.1f);
  cleanCottonStick->color = Color{1, 1, 1, cleanCottonStick->color.a - 0.01f};
  Sounds().RubbingSound();
  if (AlphaOf(other) > 0.09f) return;
  gameManager->EnableParticle(other);
  gameManager->Sparkles().SetParent(*node().Parent()->Parent());
  Sounds().FinishParticlesSound(Sounds()._happyString);
  other.SetActive(false);
  cottonStick->picture = usedStick;
  if (count-- == 1) {
    Freeze();
    StartRoutine(&G2CottonScript::FinishTool);
  }
}

void G2CottonScript::OnLateUpdate() {
  // Drawn all the way in this near, and not at all from this far, smoothly between.
  constexpr float kNear = 70, kFar = 110, kPull = 0.6f;
  if (!cottonInHand) return;
  Vec2 pull{0, 0};
  float nearest = kFar;
  if (IsHeld()) {
    for (const Ref<Node>& plaque : plaques) {
      if (!plaque || !plaque->IsActive()) continue;
      const Vec2 at = node().WorldToLocal(plaque->LocalToWorld(Vec3{0, 0, 0})).xy();
      const float away = glm::length(at);
      if (away >= nearest) continue;
      nearest = away;
      pull = at * kPull * std::clamp((kFar - away) / (kFar - kNear), 0.f, 1.f);
    }
  }
  cottonInHand->SetLocalPosition({pull.x, pull.y, 0});
}

Routine G2CottonScript::FinishTool() {
  cottonStick->SetEnabled(true);
  cottonInHand->SetActive(false);
  co_await Seconds(0.5f);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  co_await Seconds(1);
  HandOver(*UV);
}

}  // namespace foot
