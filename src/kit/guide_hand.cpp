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
  // The hand's wrist lies to the right of its fingertip: near the right edge it would be cut off,
  // so there the hand reaches in from the left for the whole round.
  constexpr float kWristReach = 170;
  const float right = std::max(move.from->ToScreen().origin.x, end.ToScreen().origin.x);
  Vec3 scale = hand.LocalScale();
  scale.x = (right > kScreenSize.x - kWristReach ? -1 : 1) * std::abs(scale.x);
  hand.SetLocalScale(scale);
  if (seconds_ >= pace.ends) seconds_ = pace.resumes;
}

GuideHand& Guide(Node& parent, float handScale) {
  Node& guide = parent.Child("Guide");
  HintHand(guide).Scaled(handScale).Hidden();
  return guide.Add<GuideHand>();
}

}  // namespace kit
