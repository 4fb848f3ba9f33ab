#pragma once

#include "heart/common/hand_guide.h"

namespace heart {

// Where the tray and the tools that wait their turn are, from the tray's place on screen.
inline constexpr float kOutOfSightX = 500;

// Makes the particles a child of `target`, and plays them there.
void PlayOn(Particles& particles, Node& target, Vec3 offset);

// Runs a level: hands the tools over one at a time, points at where each belongs, and cheers when
// it has done its work. Tools ask for their successor by its place in `tools`.
class ToolSequencer : public HandGuide {
 public:
  virtual void EnableTool(int index) = 0;
  // Swells for a moment.
  virtual Routine Pop(Ref<Node> target) = 0;
  void PlayFinishParticles(Node& target, Vec3 offset = {});

  Ref<Node> _Tray;
  std::vector<Ref<Node>> tools;  // holders; the tool is child 0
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
};

}  // namespace heart
