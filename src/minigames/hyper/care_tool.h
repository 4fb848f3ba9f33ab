#pragma once

#include "minigames/hyper/level_flow.h"
#include "minigames/hyper/move_me.h"
#include "minigames/hyper/tools.h"

namespace hyper {

// Puts an effect at `where` and plays it; an absent one is skipped.
void PlayEffect(const Ref<Node>& effect, Vec3 where);

// What every care tool shares: it acts only while the running level lets tools work and only on
// targets tagged as it is, and it completes once, leaving its effect and handing over.
class CareTool : public Component {
 public:
  bool UseVibration = true;
  // Shown where the tool completes.
  Ref<Node> DonePartical;

  void ToolWorkCompleted();
  bool IsCompleted() const { return completed_; }

 protected:
  static bool CanWork() {
    const LevelFlow* flow = LevelFlow::Running();
    return flow && flow->toolCanWork;
  }
  bool Matches(const Node& other) const { return TagsMatch(node(), other); }
  void Buzz() const {
    if (UseVibration) Vibrate();
  }
  // Where the holder is found: the tool's own node and its parents, unless a tool says.
  virtual MoveMe* Holder() { return HolderOf(node()); }
  // The completion effect and the hand-over, run once.
  virtual void CompleteWork();

 private:
  bool completed_ = false;
};

}  // namespace hyper
