/*
 * Takes the measuring tools from the tray to the patient and back. A drag picks a tool up, and
 * touching the node with its target tag locks it and calls its own Land. A timed MoveBack later
 * ends in the shared Finish, which reports to the level manager. The cuff differs in that its
 * timer starts only when it is let go after three pumps.
 */
#include "eye/check_up/check_up_tools.h"

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

CheckUpTool::CheckUpTool(std::string_view targetTag, Picture movable, Picture stationary,
                         std::array<Landing, 4> landings)
    : TrayTool(std::move(movable), std::move(stationary)),
      targetTag_(targetTag),
      landings_(landings) {}

void CheckUpTool::OnCreate() {
  TrayTool::OnCreate();
  character = SelectedCharacter();
}

void CheckUpTool::ObjectBeginDrag() {
  if (!canMove) return;
  PickUp();
  ShowHelp(true);
}

void CheckUpTool::ObjectDrag() {
  if (canMove) FollowPointer();
}

void CheckUpTool::ObjectPointerUp() {
  if (!canMove) return;
  ReturnToTray();
  ShowHelp(false);
}

void CheckUpTool::OnTriggerBegin(Node& other) {
  // A tool that is settling can touch its target a second time.
  if (!canMove || other.tag != targetTag_) return;
  // Locked before Land, so that letting go no longer sends the tool to the tray and a second touch
  // cannot start another measurement.
  canMove = false;
  // Only the ring is hidden here, not everything in ShowHelp, because the thermometer's text must
  // stay up while it counts.
  hintGO->SetActive(false);
  Land();
  onLanded.Raise();
}

std::optional<CheckUpTool::Landing> CheckUpTool::LandingOn(int patient) const {
  if (patient < 1 || patient > kPatientCount) return {};
  return landings_[patient - 1];
}

void CheckUpTool::SnapToLanding() {
  if (const auto landing = LandingOn(character)) node().SetLocalPosition(landing->position);
}

void CheckUpTool::Finish() {
  ReturnToTray();
  // For the thermometer this hides its text as well, since ShowHelp is virtual.
  ShowHelp(false);
  onFinished.Raise();
  _gamePlayCommonManager->ToolCountCounter();
}

HeartbeatTool::HeartbeatTool()
    : CheckUpTool("HeartbeatCollider", "eye/check_up/probe", "eye/check_up/probe_on_tray",
                  {{{{107, -334}}, {{107, -268}}, {{77, -274}}, {{70, -268}}}}) {}

void HeartbeatTool::Land() {
  Sounds().PLAY_HeartbeatsSound();
  heartbeatMachine->SetActive(true);
  SnapToLanding();
  CallAfter(4, &HeartbeatTool::MoveBack);
  _gamePlayCommonManager->SadExpression();
}

void HeartbeatTool::MoveBack() {
  MoveTo(*heartbeatMachine, {-851, heartbeatMachine->LocalPosition().y}, {.local = true});
  Finish();
  _gamePlayCommonManager->HappyExpression();
}

ThermometerTool::ThermometerTool()
    : CheckUpTool("ThermometerCollider", "eye/check_up/thermometer",
                  "eye/check_up/thermometer_on_tray",
                  {{{{180, 205}, 5}, {{180, 205}, 5}, {{87, 44}, 32}, {{83, 60}, 32}}}) {}

void ThermometerTool::ShowHelp(bool shown) {
  CheckUpTool::ShowHelp(shown);
  thermometerText->SetActive(shown);
}

void ThermometerTool::Land() {
  Sounds().PLAY_PopoutSound();
  if (const auto landing = LandingOn(character)) {
    MoveTo(node(), landing->position, {.local = true});
    RotateTo(node(), {0, 0, landing->degrees}, {.local = true});
  }
  _temperatureValue->StartCalculation();
  // The count takes about 5 s at 0.1 s a degree, so it is over before the tool leaves.
  CallAfter(8, &ThermometerTool::MoveBack);
  _gamePlayCommonManager->SadExpression();
}

void ThermometerTool::MoveBack() {
  RotateTo(node(), {0, 0, 0}, {.time = 0.5f, .local = true});
  Finish();
  _gamePlayCommonManager->HappyExpression();
}

BpTool::BpTool()
    : CheckUpTool("BpCollider", "eye/check_up/cuff", "eye/check_up/cuff_on_tray",
                  {{{{37, -278}}, {{0, -250}}, {{111, -69}}, {{111, -52}}}}) {}

void BpTool::Land() {
  SnapToLanding();
  trigger().SetEnabled(false);
  niddleGO().SetActive(true);
  bpMachine->SetActive(true);
  canPressed = true;
}

void BpTool::ObjectPointerDown() {
  if (canPressed && Pump({100, 45, 0})) Sounds().PLAY_BloodPressureSound();
}

void BpTool::ObjectBeginDrag() {
  if (canPressed) Pump({90, 0, 270});
  CheckUpTool::ObjectBeginDrag();
}

// Counts a press or the start of a drag. Pumps 1 to 3 use entries 0 to 2; a fourth can come before
// the release, and must stop here or it would read past the array.
bool BpTool::Pump(const std::array<float, 3>& needleDegrees) {
  Show(spriteOfPressedBp);
  if (++pressedCount > 3) return false;
  RotateTo(niddleGO(), {0, 0, needleDegrees[pressedCount - 1]}, {.local = true});
  return true;
}

void BpTool::ObjectPointerUp() {
  // canPressed is off before landing and again after the reading. The base then sends a loose tool
  // back to the tray and ignores a locked one.
  if (!canPressed) return CheckUpTool::ObjectPointerUp();
  ShowMovableSprite();
  if (pressedCount < 3) return;
  canPressed = false;
  bpMachine->Require<BpResultMachine>().BpPressed();
  CallAfter(3, &BpTool::MoveBack);
}

void BpTool::MoveBack() {
  niddleGO().SetActive(false);
  MoveTo(*bpMachine, {-770, 39}, {.local = true});
  Finish();
}

}  // namespace eye
