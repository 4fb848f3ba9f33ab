/*
 * Plays one clip at a time and switches between them by rules. Each update first takes at most one
 * change, then advances the time, fires the events of completed rounds, sets the pose and fires
 * the events reached. Events can call back into the animator, so entries_ is compared after them
 * to notice that another clip, or the same one again, has begun.
 */
#include "engine/tween/animator.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

Animator::Animator(std::vector<AnimationClip> clips, std::vector<ClipChange> changes)
    : clips_(std::move(clips)), changes_(std::move(changes)) {
  // FireEvents goes through the events in list order, so they must be sorted by time; those at the
  // same time keep the order they were given in.
  for (AnimationClip& clip : clips_) std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  if (!clips_.empty()) Enter(clips_.front());
}

const AnimationClip* Animator::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &AnimationClip::name);
  return found == clips_.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view name) {
  if (const AnimationClip* clip = Find(name)) return Enter(*clip);
  LogDebug("the animator of \"{}\" has no clip \"{}\"", node().name, name);
}

void Animator::SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }

bool Animator::Bool(std::string_view name) const {
  const auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

void Animator::SetTrigger(std::string_view name) { triggers_[std::string(name)] = true; }
void Animator::ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }

void Animator::Enter(const AnimationClip& clip) {
  // Points into clips_, which is not altered after construction.
  clip_ = &clip;
  time_ = 0;
  eventsUpTo_ = -1;
  ended_ = false;
  ++entries_;
}

bool Animator::Holds(const ClipChange& change) const {
  // With no `from`, the change is refused while its target is playing, or a bool left set would
  // restart that clip every frame.
  if (change.from.empty() ? change.to == Current() : change.from != Current()) return false;
  if (change.when.empty()) return ended_;
  if (triggers_.contains(change.when)) return true;
  const auto found = bools_.find(change.when);
  return found != bools_.end() && found->second == change.value;
}

bool Animator::TakeChange() {
  for (const ClipChange& change : changes_) {
    if (!Holds(change)) continue;
    // Uses up the trigger before the new clip begins. For a bool there is normally nothing to
    // erase, so it keeps its value.
    triggers_.erase(change.when);
    Play(change.to);
    return true;
  }
  return false;
}

void Animator::OnUpdate() {
  if (!clip_) return;
  TakeChange();
  const AnimationClip& clip = *clip_;
  const int entries = entries_;
  const double length = std::max(clip.length, 0.f);
  time_ += DeltaTime(clock) * speed * clip.speed;
  if (time_ >= length - kTimeTolerance) {
    if (!clip.loops || length == 0) {
      // Held at the end, so the last pose stays. Its events fire once, since eventsUpTo_ has then
      // passed them.
      time_ = length;
      // Read by Holds on the next update, so the end pose is set before a change without `when`
      // leaves the clip.
      ended_ = true;
    }
    // The events of every round passed come before those of the round begun.
    while (clip.loops && length > 0 && time_ >= length - kTimeTolerance) {
      FireEvents(length);
      if (entries != entries_ || !IsLive()) return;
      // The tolerance can end a round slightly early, which would leave a time below 0. With
      // length 1, a time of 2.3 passes two rounds and leaves 0.3.
      time_ = std::max(time_ - length, 0.0);
      eventsUpTo_ = -1;
    }
  }
  // The pose comes before the events, so what an event does to the node is not overwritten in this
  // update.
  clip.Pose(node(), static_cast<float>(time_));
  FireEvents(time_);
}

void Animator::FireEvents(double upTo) {
  const AnimationClip& clip = *clip_;
  const int entries = entries_;
  // The window starts where the last one ended, tolerance included, so an event just ahead of the
  // time fires now and not again next frame.
  const double from = std::exchange(eventsUpTo_, upTo + kTimeTolerance);
  for (const ClipEvent& event : clip.events) {
    if (event.time <= from || event.time > eventsUpTo_) continue;
    if (!event.Fire(node())) {
      LogDebug("an event of the clip \"{}\" at {:.2f} s calls nothing on \"{}\"", clip.name,
               event.time, node().name);
    }
    // The event may have begun a clip or switched the animator off; the remaining events of this
    // round are then left out.
    if (entries != entries_ || !IsLive()) return;
  }
}

}  // namespace engine
