#include "kit/guide_hand.h"

#include "kit/hints.h"

namespace kit {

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
  if (std::exchange(shown_, move.from).get() != move.from) seconds_ = -patience;
  seconds_ += DeltaTime();
  if (!move.to) seconds_ = std::min(seconds_, pace.setsOut);

  Node& hand = node().ChildAt(0);
  hand.SetActive(move.from && seconds_ >= pace.appears);
  if (!move.from) return;
  const float way = glm::smoothstep(pace.setsOut, pace.arrives, seconds_);
  const Node& end = move.to ? *move.to : *move.from;
  hand.SetPosition(Lerp<glm::vec3>(move.from->Position(), end.Position(), way));
  if (seconds_ >= pace.ends) seconds_ = pace.resumes;
}

GuideHand& Guide(Node& parent, float handScale) {
  Node& guide = parent.Child("Guide");
  HintHand(guide).Scaled(handScale).Hidden();
  return guide.Add<GuideHand>();
}

}  // namespace kit
