#pragma once

#include "heart/common/tags.h"

namespace heart {

// Where the tray and the tools that wait their turn are, from the tray's place on screen.
inline constexpr float kOutOfSightX = 500;

// Runs a level: hands the tools over one at a time, points at where each belongs, and cheers when
// it has done its work. Tools ask for their successor by its place in `tools`.
class ToolSequencer : public Component {
 public:
  virtual void EnableTool(int index) = 0;
  // The hand stays away until the next tool.
  void HideHand();
  // Swells for a moment.
  virtual Routine Pop(Ref<Node> target) = 0;
  void PlayFinishParticles(Node& target, Vec3 offset = {});

  Ref<Node> _Tray;
  std::vector<Ref<Node>> tools;             // holders; the tool is child 0
  std::vector<Ref<Node>> Drag_hintPointer;  // for each holder, where the hand goes
  Ref<Node> Drag_Hint;                      // the hand
  Ref<Node> Drag_Hint_IntialPostion;
  Ref<Particles> FinishParticles;
  Ref<Particles> ToolEnableParticle;
  Event onStarted, onToolPickedUp, onStepDone;

 protected:
  // Starts the music and the banner.
  void OnStart() override;

  // Null for a holder that is empty or does not exist.
  Node* ToolIn(int index);
  // Unlocks the tool at once and brings it in with the tray half a second later.
  void HandOver(int index);
  virtual void Enable();
  Routine Swell(Ref<Node> target, float amount, float peakSeconds);

  Ref<Node> tool;  // the one handed over last

 private:
  Routine Drager_hint(int index);
};

}  // namespace heart
