#pragma once

#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// The four turns of the organ tongs, in order. Each has a left and a right side.
enum JhilriTurn { kMembranesOff, kLungsOut, kLungsBack, kMembranesBack, kJhilriTurns };

// What happens on one side in one turn. Child 0 of a target is its hint.
struct JhilriMove {
  const char* target;
  JhilriTurn turn;
  bool left;
  float grip;  // the tongs' x on the target, before the tap
  float pull;  // and after it
  Vec2 organPlace;
  Vec2 sparkle;

  bool Rightwards() const { return pull > grip; }
};

inline constexpr float kJhilriHeight = 140;  // of the tongs over a target
inline constexpr std::array<JhilriMove, 8> kJhilriMoves{{
    {"JhilriCollider_left", kMembranesOff, true, -40, -230, {-320, 0}, {-90, 0}},
    {"JhilriCollider_right", kMembranesOff, false, 40, 230, {320, 0}, {180, 0}},
    {"LungCollider_left", kLungsOut, true, -48, -167, {-300, 50}, {-100, 0}},
    {"LungCollider_right", kLungsOut, false, 55, 167, {300, 50}, {180, 0}},
    {"LungBack_left", kLungsBack, true, 85, 210, {-180, 50}, {-65, -30}},
    {"LungBack_right", kLungsBack, false, -85, -205, {180, 50}, {65, -30}},
    {"JhilriBack_left", kMembranesBack, true, 100, 278, {-120, 50}, {-70, 0}},
    {"JhilriBack_right", kMembranesBack, false, -100, -278, {120, 50}, {70, 0}},
}};

// The tongs that take hold of a membrane or a lung.
class HS_Jhilri : public TrayTool {
 public:
  // Home again, for the other side.
  Routine JhilriBack();
  void MoveOut() { SlideOut({.time = 0.25f, .ease = Ease::InBack}); }
  void HideTapHints() { SetShown({HintLeft, HintRight}, false); }

  JhilriTurn turn = kMembranesOff;
  std::array<Nodes, kJhilriTurns> turnHints;
  Ref<Node> jhilri_inpos;  // the closed tongs, which the player taps
  Ref<Node> HintLeft, HintRight;
  const JhilriMove* grip = nullptr;  // from taking hold until the tap

 private:
  void OnPickedUp() override;
  void ChangeImages() override;
  void OnTriggerBegin(Node& other) override;
  void ShowClosed(bool closed);
  Routine WaitForSec();

  bool toolMove = true;  // the membranes lie so close that one sweep can touch both
};

// Moves the organ that the tongs hold, and ends a turn when both its sides are done.
class HS_JhilriAnimation : public Component {
 public:
  void JhilriClick();

  Ref<HS_Jhilri> tray_jhilri;
  Ref<Node> jhilri_left, jhilri_right, lung_left, lung_right;
  std::array<Ref<Node>, kJhilriTurns> targets;  // each turn's pair, shown when the one before ends
  bool IamShort = false;                        // the cut closes by itself, and the level ends
  Ref<Image> _Widths;                           // that cut
  Ref<Node> _Cut;                               // hidden as it closes

 private:
  void OnStart() override { _manager = Find<HS_Tools>(); }
  void CheckRemoveJhilri();
  void CheckRemoveLungs();
  void CheckLungsBack();
  void CheckJhilriBack();
  // False while one of its sides is still to do.
  bool EndTurn(JhilriTurn turn);
  void NextTool(int index) { _manager->CallAfter(1, &HS_Tools::EnableTool, index); }
  Routine _Close();

  Ref<HS_Tools> _manager;
  std::array<int, kJhilriTurns> sidesDone_{};
};

}  // namespace heart
