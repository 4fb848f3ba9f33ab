/*
 * Works the organ tongs through four turns of two sides each. A touch looks up its move in
 * kJhilriMoves, stores it in grip and shows the closed tongs; the tap that follows takes grip
 * back, pulls the organ to its place and sends the tongs home. Once both sides are counted,
 * EndTurn() shows the next pair of targets if there is one, and the turn's own check decides what
 * follows.
 */
#include "heart/transplant/tools/hs_jhilri.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "heart/transplant/hs_handtray.h"
#include "heart/transplant/tools/hs_strecher.h"

namespace heart {

void HS_Jhilri::OnPickedUp() {
  // It may have been caught before it got home from the other side.
  StopRoutine(&HS_Jhilri::JhilriBack);
  StopTweens(node());
  node().SetParent(*bottom_tray);
  // Undoes the mirroring that a pull to the right leaves on the tongs.
  node().Scaled(1).Turned(0);
  ShowClosed(false);
  hints = turnHints[turn];
  TrayTool::OnPickedUp();
}

void HS_Jhilri::ChangeImages() {
  TrayTool::ChangeImages();
  ShowClosed(false);
}

// The open picture and the trigger go together, so closed tongs cannot take hold of a second
// target before the tap.
void HS_Jhilri::ShowClosed(bool closed) {
  moving_tool->image().SetEnabled(!closed);
  jhilri_inpos->SetActive(closed);
  SetTrigger(node(), !closed);
}

void HS_Jhilri::OnTriggerBegin(Node& other) {
  const auto move = std::ranges::find(kJhilriMoves, other.name, &JhilriMove::target);
  if (move == kJhilriMoves.end()) return;
  if (move->turn == kMembranesOff) {
    // The first touch takes the flag and WaitForSec() gives it back 0.1 s later; a second membrane
    // touched in between is ignored, and grip keeps the first.
    if (!std::exchange(toolMove, false)) return;
    StartRoutine(&HS_Jhilri::WaitForSec);
  }
  grip = &*move;
  Settle(other, {{move->grip, kJhilriHeight}});
  // The direction of the pull decides, not the side: LungBack_left goes from 85 to 210 and is
  // mirrored, LungBack_right from -85 to -205 and is not.
  node().Scaled(move->Rightwards() ? -1 : 1, 1);
  UseUp(other, 0);
  ShowClosed(true);
  Node& tapHint = move->Rightwards() ? *HintRight : *HintLeft;
  tapHint.SetPosition(other.LocalToWorld({move->grip, kJhilriHeight}));
  tapHint.SetActive(true);
  Pop();
  Sounds().PlayCollisionSound();
}

Routine HS_Jhilri::WaitForSec() {
  co_await Seconds(0.1f);
  toolMove = true;
}

Routine HS_Jhilri::JhilriBack() {
  co_await Seconds(0.7f);
  GoHome();
  // With both sides done its turn is over, and the tray leaves: it is put away on the way home.
  if (node().tag == kUntagged) FadeAway();
}

void HS_JhilriAnimation::JhilriClick() {
  HS_Jhilri& tongs = *tray_jhilri;
  tongs.HideTapHints();
  // Emptied as it is read, so a second tap on the same hold moves nothing.
  const JhilriMove* move = std::exchange(tongs.grip, nullptr);
  if (!move) return;

  const bool lung = move->turn == kLungsOut || move->turn == kLungsBack;
  Node& organ =
      lung ? *(move->left ? lung_left : lung_right) : *(move->left ? jhilri_left : jhilri_right);
  MoveTo(tongs.node(), {move->pull, kJhilriHeight}, {.time = 0.5f, .local = true});
  MoveTo(organ, move->organPlace, {.time = 0.5f, .local = true});
  // Set before the check below, since EndTurn() may untag the tongs again, and JhilriBack() reads
  // that tag 0.7 s later.
  tongs.node().tag = kMoveToolTag;
  tongs.StartRoutine(&HS_Jhilri::JhilriBack);
  ++sidesDone_[move->turn];
  // Indexed by JhilriTurn, so the order must match the enum.
  constexpr std::array kChecks{
      &HS_JhilriAnimation::CheckRemoveJhilri, &HS_JhilriAnimation::CheckRemoveLungs,
      &HS_JhilriAnimation::CheckLungsBack, &HS_JhilriAnimation::CheckJhilriBack};
  std::invoke(kChecks[move->turn], this);
  // Goes by the move's own turn, as the check may already have advanced tongs.turn.
  for (const Ref<Node>& hint : tongs.turnHints[move->turn]) {
    if (hint->image().IsEnabled()) _manager->ShowTheWay(*_manager->_Tray, *hint);  // the other side
  }
  _manager->PlayFinishParticles(*targets[move->turn], move->sparkle);
  Sounds().PlayJhilriSound();
}

bool HS_JhilriAnimation::EndTurn(JhilriTurn turn) {
  if (sidesDone_[turn] < 2) return false;
  tray_jhilri->node().tag = kUntagged;
  // Waits 1.4 s because the tongs only start home 0.7 s after the tap.
  tray_jhilri->CallAfter(1.4f, &HS_Jhilri::MoveOut);
  // The last turn has no successor, and targets[4] would lie past the end of the array.
  if (turn != kMembranesBack) {
    tray_jhilri->turn = JhilriTurn(turn + 1);
    targets[turn + 1]->SetActive(true);
  }
  return true;
}

void HS_JhilriAnimation::CheckRemoveJhilri() {
  if (!EndTurn(kMembranesOff)) return;
  NextTool(6);
  if (!_manager->IamShort) _manager->ShowLevelCompletePopup();
}

void HS_JhilriAnimation::CheckRemoveLungs() {
  if (!EndTurn(kLungsOut)) return;
  if (Constans::GP_NO == 2 || Constans::GP_NO == 3) {
    _manager->OpenPopup();
  } else {
    NextTool(7);
  }
}

void HS_JhilriAnimation::CheckLungsBack() {
  if (EndTurn(kLungsBack)) Find<HS_Handtray>()->CallAfter(1, &HS_Handtray::BringTrayWithSkeleton);
}

void HS_JhilriAnimation::CheckJhilriBack() {
  if (!EndTurn(kMembranesBack)) return;
  Find<HS_Strecher>()->ArmHandle();
  if (IamShort) StartRoutine(&HS_JhilriAnimation::_Close);
}

Routine HS_JhilriAnimation::_Close() {
  _Cut->SetActive(false);
  // Five units a frame: a cut 200 wide closes in 40 frames, and only then does the popup come.
  while (_Widths->Size().x > 0) {
    _Widths->SetSize(_Widths->Size() - Vec2{5, 0});
    co_await NextFrame();
  }
  _manager->ShowLevelCompletePopup();
}

}  // namespace heart
