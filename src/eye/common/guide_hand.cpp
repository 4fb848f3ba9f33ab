#include "eye/common/guide_hand.h"

namespace eye {
namespace {

// The seconds into a round at which each thing happens.
constexpr float kAppears = 0.7f, kSetsOut = 1.4f, kArrives = 2.4f, kRoundEnds = 3.1f;

Vec3 Destination(const GuideHand::Step& step) {
  for (const Ref<Node>& target : step.targets) {
    if (target && target->Require<Collider>().IsLive()) return target->Position();
  }
  return step.tool->Position();
}

}  // namespace

void GuideHand::OnUpdate() {
  const auto step = std::ranges::find_if(steps, [](const Step& each) { return each.isDue(); });
  const int due = step == steps.end() || PointerHeld() ? -1 : step - steps.begin();
  if (std::exchange(shown_, due) != due) seconds_ = 0;
  seconds_ += DeltaTime();

  Node& hand = node().ChildAt(0);
  hand.SetActive(due >= 0 && seconds_ >= kAppears);
  if (due < 0) return;
  const float way = glm::smoothstep(kSetsOut, kArrives, seconds_);
  hand.SetPosition(Lerp<glm::vec3>(step->tool->Position(), Destination(*step), way));
  if (seconds_ >= kRoundEnds && !step->targets.empty()) seconds_ = 0;
}

}  // namespace eye
