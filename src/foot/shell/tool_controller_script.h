#pragma once

#include "engine/engine.h"
#include "kit/patient_face.h"

namespace foot {

// Slides the tool tray out and in, and hands over from one tool to the next while it is out.
class ToolControllerScript final : public Component {
 public:
  // Forward brings the tray in, reverse takes it out.
  Ref<Tweener> tray;
  // The patient in the portrait, who breathes out as each tool's work is done.
  Ref<kit::MoodKeeper> patient;
  // Off where the patient should stay brave between tools, as while a wound is held open.
  bool calmsBetweenTools = true;
  // Off where nothing the tools do hurts: the patient sleeps through an operation, or is only
  // having a toy toe put back.
  bool winces = true;

  // The tray comes in quickly and settles; it goes out in a slide that is seen from its first
  // moment, easing off its place and on out of sight.
  void TrayAnimation() {
    tray->options.ease = Ease::OutCubic;
    tray->PlayForward();
  }
  void TrayReverseAnimation() {
    tray->options.ease = Ease::InOutQuad;
    tray->PlayReverse();
  }
  void ToolChange(Ref<Node> previous, Ref<Node> next);
  // The same, but the tray stays out.
  void ToolChangeWithTrayStop(Ref<Node> previous, Ref<Node> next);
  // Takes the tray out after a while, with the used tool in it, ahead of a hand-over that comes
  // later: so that a tool whose work is done does not stand in the basin as if offered again.
  void PutAway(float after);
  // The patient winces at a tool that hurts as it begins its work, and is worried again after.
  void Wince();
  // The patient calms for a moment once a tool's work is done.
  void Relief();
  // The last touch is on: the patient smiles from now on.
  void Cheer() {
    if (patient) patient->SetMood(kit::Mood::Happy);
  }

 private:
  void OnStart() override { TrayAnimation(); }
  Routine HandOver(Ref<Node> previous, Ref<Node> next, bool trayComesBack);
  Routine TrayOutAfter(float seconds);
};

}  // namespace foot
