#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/animation_clip.h"

namespace engine {

// When the animator goes from one clip to another: once `when` is set (a bool of that value, or a
// trigger, which the change uses up), or, with no `when`, once `from` has played to its end.
struct ClipChange {
  std::string from;  // empty: from any clip but `to`
  std::string to;
  std::string when = {};
  bool value = true;
};

// Plays clips on its node, one at a time, starting with the first. Disabling it freezes the pose
// where it is; enabling it goes on from there.
//   auto& animator = hopper.Add<Animator>(std::vector{Idle(), Jump(), Die()},
//                                         std::vector<ClipChange>{{"", "Die", "Die"}});
class Animator final : public Component {
 public:
  explicit Animator(std::vector<AnimationClip> clips, std::vector<ClipChange> changes = {});

  // From its start, also when it is the clip playing. An unknown name is one debug line, and the
  // clip playing goes on.
  void Play(std::string_view clip);
  void SetBool(std::string_view name, bool value);
  bool Bool(std::string_view name) const;
  // Waits until a change uses it up, or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  std::string_view Current() const { return clip_ ? clip_->name : std::string_view(); }
  // Into the current clip, in its own seconds.
  float Time() const { return static_cast<float>(time_); }
  // Null for an unknown name.
  const AnimationClip* Find(std::string_view name) const;

  float speed = 1;
  Clock clock = Clock::Scaled;

 private:
  void OnUpdate() override;
  void Enter(const AnimationClip& clip);
  bool TakeChange();
  bool Holds(const ClipChange& change) const;
  // Those not yet fired up to `upTo`, in order, until one of them changes the clip.
  void FireEvents(double upTo);

  std::vector<AnimationClip> clips_;
  std::vector<ClipChange> changes_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, bool, std::less<>> triggers_;
  const AnimationClip* clip_ = nullptr;
  double time_ = 0;
  double eventsUpTo_ = -1;  // below 0, so that an event at the very start fires
  bool ended_ = false;
  int entries_ = 0;  // how many clips have begun, which tells an event that its clip has gone
};

}  // namespace engine
