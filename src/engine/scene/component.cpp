/*
 * Passes a component's requests on to the current game's world or scheduler, naming the component
 * as the owner. The component keeps no list of its routines or calls; it holds only its flags, and
 * the scheduler finds its entries by owner and method id.
 */
#include "engine/scene/component.h"

#include "engine/game.h"

namespace engine {
namespace {

Scheduler& TheScheduler() { return Game::Current().scheduler; }

}  // namespace

void Component::SetEnabled(bool enabled) {
  // Written before the world is told, since MatchSwitch is handed only the component and has to
  // read the new value from it.
  enabled_ = enabled;
  Game::Current().world.MatchSwitch(*this);
}

bool Component::IsLive() const { return enabled_ && node_->IsActive(); }

// Compares with the base class's own hooks: &Component::OnUpdate gives 2, the same bit that the
// base OnUpdate sets in `leftAlone_`.
std::uint8_t Component::BitOf(void (Component::*hook)()) {
  if (hook == &Component::OnPhysicsStep) return kPhysicsStep;
  if (hook == &Component::OnUpdate) return kUpdate;
  if (hook == &Component::OnLateUpdate) return kLateUpdate;
  return 0;
}
void Component::Destroy() { Game::Current().world.Doom(*this); }

void Component::Launch(MethodId id, Routine routine) {
  TheScheduler().Start(*this, id, std::move(routine));
}
void Component::StopRoutine(MethodId routine) { TheScheduler().Stop(*this, routine); }
// An empty id matches every routine of this owner, and of no other.
void Component::StopAllRoutines() { TheScheduler().Stop(*this, std::nullopt); }
bool Component::IsRoutineRunning(MethodId routine) const {
  return TheScheduler().IsRunning(*this, routine);
}

void Component::Book(MethodId id, float delay, std::optional<float> period, Action call) {
  TheScheduler().Book(*this, id, delay, period, std::move(call));
}
void Component::CancelCall(MethodId method) { TheScheduler().Cancel(*this, method); }
void Component::CancelAllCalls() { TheScheduler().Cancel(*this, std::nullopt); }
bool Component::IsCallPending(MethodId method) const {
  return TheScheduler().IsBooked(*this, method);
}

}  // namespace engine
