/*
 * Runs the two cutting tools through their spots. A touch counts the spot, seats the tool there
 * and starts Cut(), which each tool turns into Snip() and an ending of its own. The ending runs
 * only after the last spot: the pliers make the rib cage the next thing to carry, and the scissors
 * stop the heart and hand over the cut ends.
 */
#include "heart/transplant/tools/cutters.h"

#include "heart/transplant/hs_handtray.h"

namespace heart {

void Cutter::OnTriggerBegin(Node& other) {
  if (other.tag != traits_.spotTag) return;
  // Counted at the touch, not after the snips, so IsFinished() already holds while the last spot
  // is being cut: for the pliers, from the 11th touch.
  ++cuts_;
  UseUp(other);
  other.BringToFront();
  SetShown(hints, true);  // in case it was on its way home
  Settle(other, traits_.landing);
  StartRoutine(&Cutter::Cut, Ref(other));
}

Routine Cutter::Snip(Ref<Node> spot, void (shell::SoundController::*sound)()) {
  co_await Seconds(traits_.pause);
  spot->ChildAt(0).SetActive(true);
  // Each snip swings the jaws out for 0.2 s and back for 0.2 s, so with the pause a cut lasts
  // about 1.1 s for the pliers and 1.3 s for the scissors.
  for (int snip = 0; snip < 2; ++snip) {
    std::invoke(sound, Sounds());
    for (const float degrees : {traits_.jawDegrees, 0.f}) {
      const TweenOptions swing{.time = 0.2f, .ease = Ease::Linear, .local = true};
      RotateTo(*jaws[0], {0, 0, -degrees}, swing);
      RotateTo(*jaws[1], {0, 0, degrees}, swing);
      co_await Seconds(0.2f);
    }
  }
  roaming_ = !IsFinished();
  SetTrigger(node(), roaming_);
}

Routine HS_Pliers::PlierAnimation(Ref<Node> spot) {
  LogDebug("Plier Collide");
  co_await Snip(spot, &shell::SoundController::PlayPlierCutSound);
  if (!IsFinished()) co_return;
  const Ref<Node> spots = spot->Parent();
  _manager->PlayFinishParticles(*spots, {0, -100});
  co_await PlierBack(spots);
}

Routine HS_Pliers::PlierBack(Ref<Node> spots) {
  co_await Seconds(0.5f);
  GoHome();
  FadeAway();
  SlideOut({.time = 0.3f, .delay = 0.26f, .ease = Ease::InBack});
  skeleton->tag = kMoveToolTag;
  skeleton->SetParent(*spots);
  skeleton->SetSiblingIndex(0);  // the cuts show until it is lifted
  HS_Handtray& tray = *Find<HS_Handtray>();
  tray.StartRoutine(&HS_Handtray::BringTray, 0.5f);
  _manager->ShowTheWay(*skeleton, *tray.dish, 1.1f);
}

Routine HS_Scissor::ScissorAnimation(Ref<Node> spot) {
  co_await Snip(spot, &shell::SoundController::PlayScissorCuttingSound);
  if (!IsFinished()) co_return;
  const Ref<Node> spots = spot->Parent();
  _manager->PlayFinishParticles(*spots, {0, -50});
  Heart_Animation& heart = *Find<Heart_Animation>();
  heart.StopHeartBeat();
  if (stoppedHeart) heart.node().image().picture = stoppedHeart;
  spots->SetParent(*heartParent);
  Pop();
  co_await ScissorBack();
}

Routine HS_Scissor::ScissorBack() {
  // Put away where they cut, rather than seen crossing the blanket to an empty tray.
  co_await Seconds(0.2f);
  FadeAway(0.25f);
  // Slightly longer than the fade, so the tool is already invisible when it starts home.
  co_await Seconds(0.3f);
  GoHome();
  co_await Seconds(0.25f);
  LeaveTray();
  _manager->EnableTool(8);
}

}  // namespace heart
