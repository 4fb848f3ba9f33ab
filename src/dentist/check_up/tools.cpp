/*
 * Plays out the work of the four check-up tools once they have landed. Three of them run a timed
 * routine straight away, while the pump waits for its squeezes before it starts one. Each routine
 * sends its tool home and passes the turn last, so that the next tool cannot be dragged while this
 * one is still on its way.
 */
#include "dentist/check_up/tools.h"

#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

void OxygenMaskTool::OnPickedUp() {
  CheckUpTool::OnPickedUp();
  preHint2->SetActive(false);
}

Routine OxygenMaskTool::MoveBackE() {
  oxygenParticle->SetActive(true);
  co_await Pop(node());
  Sounds().PlayOxygenMaskSound();
  co_await Seconds(4);
  co_await ShowFinishParticle(2);
  oxygenParticle->SetActive(false);
  Sounds().StopOxygenMaskSound();
  co_await GoHome();
  // GoHome calls StartFace, so the smile has to come after it.
  _setExpression->Happy();
  PassTurn();
}

Routine TemperatureTool::MoveBackE() {
  Sounds().PlayThempratureAttached();
  temperatureValue->SetActive(true);
  temperatureMachine->SetActive(true);
  co_await Pop(node());
  // Longer than the count, which at most goes from 50 to 103: 53 steps of 0.1 s, or 5.3 s.
  co_await Seconds(7);
  co_await ShowFinishParticle(2);
  temperatureValue->SetActive(false);
  // The card is put away where it stands rather than dragged off the screen's edge.
  ScaleTo(*temperatureMachine, Uniform(0), Swiftly(0.3f));
  co_await GoHome();
  _setExpression->Happy();
  PassTurn();
}

Routine HeartTool::MoveBackE() {
  heartMachine->SetActive(true);
  _setExpression->PainExtreme();
  Sounds().PlayHeartbeatSound();
  // 20 beats of 0.2 s make 4 s, and end on the held picture.
  for (int beat = 0; beat < 20; ++beat) {
    Show(spriteOfMovableTool2);
    co_await Seconds(0.1f);
    Show(spriteOfMovableTool);
    co_await Seconds(0.1f);
  }
  Sounds().StopHeartbeatSound();
  ShowEitherFace();
  co_await ShowFinishParticle(2);
  if (cable) cable->SetActive(false);
  co_await GoHome();
  heartMachine->SetActive(false);
  PassTurn();
}

void StethoTool::OnLanded() {
  isCollided = true;
  hint4_2->SetActive(true);
  stethoMachine->SetActive(true);
  Sounds().PlayPuttingTeethBackSound();
  StartRoutine(&StethoTool::PopE);
}

void StethoTool::ObjectPointerDown() {
  if (!isCollided || pressCount == kPresses) return;
  squeezed_ = true;
  Show(spriteOfMovableTool2);
  Sounds().PlayBP_CheckSound();
}

void StethoTool::ObjectPointerUp() {
  // A release that ends no squeeze, such as that of the drag itself, gets the usual handling.
  if (!std::exchange(squeezed_, false)) return CheckUpTool::ObjectPointerUp();
  Show(spriteOfMovableTool);
  ++pressCount;
  // The needle goes from -180 to -190 at the first release, and to -290 at the eleventh.
  RotateTo(*niddleOfStethoMachine, {0, 0, kNeedleAtRest - 10 * pressCount}, Swiftly(0.4f));
  if (pressCount == kPresses) StartRoutine(&StethoTool::MoveBackE);
}

Routine StethoTool::MoveBackE() {
  Sounds().PlayHeartbeatBeep();
  hint4_2->SetActive(false);
  co_await ShowFinishParticle(3);
  // The dial goes with the cuff, its hose and all, rather than stand on alone.
  ScaleTo(*stethoMachine, Uniform(0), Swiftly(0.3f));
  co_await GoHome();
  ShowEitherFace();
  PassTurn();
}

}  // namespace dentist
