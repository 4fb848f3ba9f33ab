/*
 * Moves a hand from a tool towards its target in repeating rounds while no pointer is held. Each
 * update takes the move from nextMove if one is set, otherwise from the first due step, and then
 * places child 0 by the seconds counted so far.
 */
#include "eye/common/guide_hand.h"

namespace eye {
namespace {

// The seconds into a round at which each thing happens.
constexpr float kAppears = 0.7f, kSetsOut = 1.4f, kArrives = 2.4f, kRoundEnds = 3.1f;

}  // namespace

GuideHand::Move GuideHand::DueStep() const {
  const auto step = std::ranges::find_if(steps, [](const Step& each) { return each.isDue(); });
  if (step == steps.end()) return {};
  for (const Ref<Node>& target : step->targets) {
    if (target && target->Require<Collider>().IsLive()) return {step->tool.get(), target.get()};
  }
  return {step->tool.get()};
}

void GuideHand::OnUpdate() {
  const Move move = PointerHeld() ? Move{} : nextMove ? nextMove() : DueStep();
  // A new source restarts the wait, and so does lifting the finger: with patience 2 the hand
  // appears 2.7 seconds later.
  if (std::exchange(shown_, move.from).get() != move.from) seconds_ = -patience;
  seconds_ += DeltaTime();

  Node& hand = node().ChildAt(0);
  hand.SetActive(move.from && seconds_ >= kAppears);
  if (!move.from) return;
  const float way = glm::smoothstep(kSetsOut, kArrives, seconds_);
  const Node& end = move.to ? *move.to : *move.from;
  hand.SetPosition(Lerp<glm::vec3>(move.from->Position(), end.Position(), way));
  // Back to 0 and not to -patience, so only the first round waits. With no target the count runs
  // on and the hand stays on the tool.
  if (seconds_ >= kRoundEnds && move.to) seconds_ = 0;
}

}  // namespace eye
