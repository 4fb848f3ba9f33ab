#pragma once

#include "runner/hand.h"

namespace playthrough {

// The slips of a small child, put into any script's steps. They are a few for each step, so that
// trying again gets there in the end.
class Fumbler {
 public:
  Fumbler(Hand& hand, std::uint64_t seed) : hand_(hand), dice_(seed) {}

  // In an arcade game a child also taps at the wrong moments: on Play again or beside it as it is
  // pressed, in the game's waits, on the edges of its panels, and once the run is over.
  bool inArcade = false;

  void BeginStep();
  void EndStep();
  void BeforeAttempt();
  // Once a frame, on the way to a target. Throws TryAgain if the tool is lost.
  void WhileCarrying(const Thing& tool);
  // Once a frame, while the script waits, within a step or between two.
  void WhileWaiting();
  void AfterTap(Vec2 point);
  // Once the level is over, before the button that leaves it.
  void AtTheEnd();

 private:
  bool Slips(float chance);
  Vec2 Anywhere();
  void Fidget();
  void FidgetOnce();
  void CloseWhatSlipsOpened();
  void TapUnlessButton(Vec2 point);
  void TapAtWrongMoment();
  void TapAPanelsEdge();
  void TryATool();
  void OpenAndClose(const Action& open, const Thing& closeButton);
  // Taps the button until what it closes has gone.
  void Close(const Thing& closeButton);
  void FoldSettingsOutAndBack();
  void Regrab(const Thing& tool);
  void BrushAnotherTarget(const Thing& tool);

  Hand& hand_;
  Dice dice_;
  int slipsLeft_ = 0;
  bool inStep_ = false;
  // The popups that were open as the step began.
  std::vector<const char*> openAtStep_;
};

}  // namespace playthrough
