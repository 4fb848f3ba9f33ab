/*
 * Plays what happens on the teeth when a braces tool touches them. A spot ignores every node but
 * the one whose name it was built with, then turns itself off and hands over to its subclass,
 * which starts an animation routine. The braces routine also shows the timer node, while
 * BracesTimer runs its own routine from OnStart.
 */
#include "dentist/treatment/tools/braces_spots.h"

#include "dentist/treatment/tools/braces_tools.h"

namespace dentist {
namespace {

Routine PopOn(Ref<Node> picture) {
  ScaleTo(*picture, Uniform(1.3f), Swiftly(0.5f));
  co_await Seconds(0.5f);
  ScaleTo(*picture, Uniform(1), Swiftly(0.2f));
  co_await Seconds(0.2f);
}

}  // namespace

void BracesSpot::OnTriggerBegin(Node& other) {
  if (other.name != toolName_) return;
  hint->SetActive(false);
  // Without its collider the spot gets no second trigger, so OnTreated is not started twice.
  node().Require<Collider>().SetEnabled(false);
  OnTreated();
}

BracesCreamCollider::BracesCreamCollider() : BracesSpot(BracesCreamTool::kName) {}

Routine BracesCreamCollider::CreamAnimE() {
  co_await Seconds(1.2f);
  co_await PopOn(creamImageGO);
}

BracesCollider::BracesCollider() : BracesSpot(BracesTool::kName) {}

Routine BracesCollider::BracesAnimE() {
  constexpr float kSeconds = 3;
  timer->SetActive(true);
  co_await PopOn(bracesImageGO);
  // Fade and glides start together and share kSeconds, since none of them is awaited.
  bracesCreamGO->image().CrossFadeAlpha(0, kSeconds, Clock::Real);
  for (const auto& [tooth, correctPos] : teethToCorrect) {
    RotateTo(*tooth, {0, 0, 0}, Steadily(kSeconds));
    MoveTo(*tooth, correctPos, Steadily(kSeconds));
  }
}

Routine BracesTimer::TimerE() {
  co_await Seconds(1);
  for (int step = 0; step < 100; ++step) {
    imgOfTimer->SetFillAmount(step * 0.015f);
    co_await Seconds(0.015f);
  }
  co_await Seconds(0.5f);
  // Read before the nudge, so both targets count from the same start: from x = 100 it goes to 130,
  // then to -400.
  const float x = node().LocalPosition().x;
  MoveTo(*parent, {x + 30, 0}, Steadily(0.3f));
  co_await Seconds(0.25f);
  MoveTo(*parent, {x - 500, 0}, Steadily(0.5f));
}

}  // namespace dentist
