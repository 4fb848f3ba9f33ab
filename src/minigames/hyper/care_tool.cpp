/*
 * Plays effects where a tool has worked and lets each tool finish once: ToolWorkCompleted guards
 * the virtual CompleteWork, which leaves the effect and then tells the holder.
 */
#include "minigames/hyper/care_tool.h"

namespace hyper {

void PlayEffect(const Ref<Node>& effect, Vec3 where) {
  if (!effect) return;
  effect->SetPosition({where.x, where.y, effect->Position().z});
  effect->SetActive(true);
  if (auto* particles = effect->Get<Particles>()) particles->Play();
  if (auto* sound = effect->Get<AudioSource>()) sound->Play();
}

void CareTool::ToolWorkCompleted() {
  if (completed_) return;
  // Set before CompleteWork, so that a call back into here from there returns at once.
  completed_ = true;
  CompleteWork();
}

void CareTool::CompleteWork() {
  PlayEffect(DonePartical, node().Position());
  if (MoveMe* holder = Holder()) holder->This_ToolWorkCompleted();
}

}  // namespace hyper
