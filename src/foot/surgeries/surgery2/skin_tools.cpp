/*
 * Runs the lamp, the blackhead remover and the filer, all driven by contact with nodes picked out
 * by tag. The lamp raises the crack's alpha for as long as contact lasts, while the other two
 * report finished targets to a shared countdown. Either way, a finishing routine freezes the tool,
 * sends it home and hands over to the next.
 */
#include "foot/surgeries/surgery2/skin_tools.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void G2UVScript::OnContact(Node& other) {
  if (other.tag != "GreenLayer") return;
  node().SetLocalScale({-1, 1, 1});
  // Set before the routine starts, which reads it to choose between filling and emptying.
  isGreenLayer = true;
  Sounds().LaserSound();
  StartRoutine(&G2UVScript::UvRaysActive);
}

void G2UVScript::OnContactEnd(Node& other) {
  if (other.tag != "GreenLayer" || !isGreenLayer) return;
  node().SetLocalScale({-1, 1, 1});
  isGreenLayer = false;
  StartRoutine(&G2UVScript::UvRaysActive);
  Sounds().PauseSound();
}

void G2UVScript::OnEndDrag() {
  node().SetLocalScale({-0.6f, 0.6f, 0.6f});
  Sounds().PauseSound();
}

void G2UVScript::OnUpdate() {
  if (!isGreenLayer) return;
  // From 0 this takes about 200 frames of contact; lifting the lamp keeps what has been gained.
  SetAlpha(*crack, AlphaOf(*crack) + 0.005f);
  if (AlphaOf(*crack) >= 1) {
    Sounds().PauseSound();
    StartRoutine(&G2UVScript::FinishTool);
  }
}

// The direction is fixed at the start: ten steps of 0.1 cover the whole fill.
Routine G2UVScript::UvRaysActive() {
  const float step = isGreenLayer ? 0.1f : -0.1f;
  for (int i = 0; i < 10; ++i) {
    co_await Seconds(0.01f);
    UvRays->SetFillAmount(UvRays->FillAmount() + step);
  }
}

Routine G2UVScript::FinishTool() {
  Freeze();
  SwitchCollider(*greenLayer, false);
  // Cleared before the first wait, so that OnUpdate stops and the rays run backwards.
  isGreenLayer = false;
  StartRoutine(&G2UVScript::UvRaysActive);
  HintController::HintDisable(hints);
  ShowHeldLook(false);
  node().SetLocalScale({-0.6f, 0.6f, 0.6f});
  MoveHome();
  co_await Seconds(1);
  gameManager->EnableParticle(crack);
  Sounds().FinishParticlesSound("");
  co_await Seconds(1);
  toolController->TrayReverseAnimation();
  StartRoutine(&G2UVScript::LayersEnable);
  // LayersEnable needs 1 second of rising, a 0.5 pause and a 0.5 fade, which this wait covers.
  co_await Seconds(2);
  HandOver(*tweezer);
}

Routine G2UVScript::LayersEnable() {
  for (int i = 0; i < 10; ++i) {
    layersGO->alpha += 0.1f;
    co_await Seconds(0.1f);
  }
  co_await Seconds(0.5f);
  greenLayer->image().CrossFadeAlpha(0, 0.5f);
  crack->image().CrossFadeAlpha(0, 0.5f);
}

void CountingTool::TargetDone() {
  // Only the call that takes the count from 1 to 0 finishes the tool; later ones do nothing.
  if (count-- == 1) StartRoutine(&CountingTool::FinishTool);
}

Routine CountingTool::FinishTool() {
  Freeze();
  ShowHeldLook(false);
  MoveHome();
  co_await Seconds(1);
  HandOver(*next);
}

void G2BlackHeadRemoverScript::OnContact(Node& other) {
  if (other.tag != "Pimple") return;
  // Switched off at once, so that one pimple cannot be counted twice.
  SwitchCollider(other, false);
  other.ChildAt(0).image().SetEnabled(false);
  other.Require<ScaleTweener>().PlayForward();
  Sounds().ZoomPanelScaleSound();
  Sounds().FinishParticlesSound(Sounds()._happyString);
  StartRoutine(&G2BlackHeadRemoverScript::ParticleMovement, Ref(other));
  StartRoutine(&G2BlackHeadRemoverScript::NextRingOnceThisIsGone);
  TargetDone();
}

Routine G2BlackHeadRemoverScript::NextRingOnceThisIsGone() {
  ++popping_;
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  // The pimple shrinks away and the loop comes back to the finger.
  co_await Seconds(0.6f);
  // With pops at 0 and 0.3 seconds, the first wait ends with one still running and leaves the
  // rings hidden; the second shows them at 0.9.
  if (--popping_ > 0) co_return;
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, true);
}

Routine G2BlackHeadRemoverScript::ParticleMovement(Ref<Node> pimple) {
  gameManager->EnableParticle(pimple);
  // The loop is pressed onto the blackhead's middle, wherever the edge of its reach met it, and
  // comes back to the finger after.
  if (removerInHand) {
    const Vec3 onIt = node().WorldToLocal(pimple->LocalToWorld(Vec3{0, 0, 0}));
    removerInHand->SetLocalPosition({onIt.x, onIt.y, 0});
    MoveTo(*removerInHand, Vec3{0, 0, 0},
           {.time = 0.3f, .delay = 0.25f, .ease = Ease::InOutSine, .local = true});
  }
  co_await NextFrame();
  gameManager->Sparkles().SetParent(*node().Parent()->Parent());
}

void G2FilerScript::OnContact(Node& other) {
  if (other.tag != "Rash") return;
  Sounds().RubbingSound();
  // Each contact takes off a tenth, so a full rash needs about ten strokes.
  LowerAlpha(other, 0.1f);
  if (AlphaOf(other) > 0) return;
  SwitchCollider(other, false);
  other.ChildAt(0).image().SetEnabled(false);
  gameManager->EnableParticle(other);
  Sounds().FinishParticlesSound("");
  TargetDone();
}

}  // namespace foot
