/*
 * Times the swap of tools against the tray's slide, and the patient's looks that go with it. Both
 * kinds of tool change run the same HandOver routine and differ only in whether the tray returns.
 */
#include "foot/shell/tool_controller_script.h"

namespace foot {

void ToolControllerScript::ToolChange(Ref<Node> previous, Ref<Node> next) {
  StartRoutine(&ToolControllerScript::HandOver, previous, next, true);
}

void ToolControllerScript::ToolChangeWithTrayStop(Ref<Node> previous, Ref<Node> next) {
  StartRoutine(&ToolControllerScript::HandOver, previous, next, false);
}

void ToolControllerScript::PutAway(float after) {
  StartRoutine(&ToolControllerScript::TrayOutAfter, after);
}

Routine ToolControllerScript::TrayOutAfter(float seconds) {
  co_await Seconds(seconds);
  TrayReverseAnimation();
}

void ToolControllerScript::Wince() {
  // A patient who already smiles is left smiling.
  if (winces && patient && patient->ShownMood() != kit::Mood::Happy)
    patient->React(kit::Mood::Ouch, 1.2f);
}

void ToolControllerScript::Relief() {
  if (calmsBetweenTools && patient && patient->ShownMood() != kit::Mood::Happy)
    patient->React(kit::Mood::Calm, 1.6f);
}

Routine ToolControllerScript::HandOver(Ref<Node> previous, Ref<Node> next, bool trayComesBack) {
  Relief();
  // A tool still on its way home lands in the tray before the tray goes with it.
  for (float waited = 0; waited < 0.35f && IsTweening(*previous, TweenKind::Move); waited += 0.05f)
    co_await Seconds(0.05f);
  // The old tool is hidden 0.4 seconds into the slide, so it leaves with the tray; the next one
  // appears 0.1 seconds later.
  TrayReverseAnimation();
  co_await Seconds(0.4f);
  previous->SetActive(false);
  co_await Seconds(0.1f);
  next->SetActive(true);
  if (trayComesBack) TrayAnimation();
}

}  // namespace foot
