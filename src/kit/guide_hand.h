#pragma once

#include "engine/engine.h"

namespace kit {

// Shows what to do next while no finger is down: its child 0, a hand, travels from a tool to where
// the tool goes, over and over.
class GuideHand final : public Component {
 public:
  struct Step {
    std::function<bool()> isDue;
    Ref<Node> tool;
    // The hand goes to the first whose trigger is live. With none it stays on the tool.
    std::vector<Ref<Node>> targets = {};
  };

  struct Move {
    Node* from = nullptr;  // none: there is nothing to show just now
    Node* to = nullptr;    // none: a tap
  };

  // The seconds into a round at which each thing happens.
  struct Pace {
    float appears = 0.7f;
    float setsOut = 1.4f;
    float arrives = 2.4f;
    float ends = 3.1f;
    float resumes = 0;  // where each later round begins
  };

  // The first that is due is shown.
  std::vector<Step> steps;
  // In place of steps, for a level that has no fixed order of tools.
  std::function<Move()> nextMove;
  // Seconds for which the player is left to think first.
  float patience = 0;
  Pace pace;

 private:
  void OnUpdate() override;
  Move DueStep() const;

  Ref<Node> shown_;
  float seconds_ = 0;
};

// A guide with its hand, which has yet to be told what to show.
GuideHand& Guide(Node& parent, float handScale = 1);

}  // namespace kit
