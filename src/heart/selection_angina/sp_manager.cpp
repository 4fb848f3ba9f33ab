/*
 * Hands the tools of a level out one at a time, and runs the rings, the pointing hand and the fade
 * around them. index_ remembers the holder handed out last: EnableTool moves it, whether a tool
 * names the next holder itself or EnableNextTool counts one on. ChangeScene leads either back into
 * that sequence or on to another scene.
 */
#include "heart/selection_angina/sp_manager.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "shell/fade.h"

namespace heart {

void SP_Manager::EnableTool(int index) {
  // A holder with no tool changes nothing, so index_ goes on counting from the last tool that was
  // handed out.
  if (!ToolIn(index)) return;
  index_ = index;
  // From holder 5 on, the tray stays and the tools before have cleared it themselves.
  if (index >= 1 && index < 5) {
    // For index 3, the tool of holder 2 and the tray slide out together, each at its own height.
    for (Node* leaving : {ToolIn(index - 1), _Tray.get()}) {
      if (!leaving) continue;
      MoveTo(*leaving, {kOutOfSightX, leaving->LocalPosition().y},
             {.time = 0.3f, .delay = 0.26f, .ease = Ease::InBack, .local = true});
    }
  }
  HandOver(index);
  LogDebug("{}", index);
}

void SP_Manager::ShowHint(int index) {
  HideHand();
  SetHint(index, true);
}

// An index outside the list gives null, so the gown, whose ring index is -1, can go through
// SetHint with no effect.
Node* SP_Manager::HintAt(int index) {
  return index >= 0 && index < std::ssize(hints) ? hints[index].get() : nullptr;
}

void SP_Manager::SetHint(int index, bool shown) {
  if (Node* hint = HintAt(index)) hint->SetActive(shown);
}

Routine SP_Manager::BringTools() {
  co_await Seconds(0.5f);
  Sounds().PlayBgMusic();
  for (int i = 0; i < 5; ++i) {
    MoveTo(*tools.at(i), {0, tools[i]->LocalPosition().y},
           {.time = 0.4f, .ease = Ease::InOutBack, .local = true});
  }
  co_await Seconds(0.4f);
  EnableTool(Constans::GP_NO == 2 ? 4 : 0);
}

Routine SP_Manager::Drag_hint(int index) {
  co_await Seconds(1);
  RecallHand();
  const Node* ring = HintAt(index);
  if (!ring || (index > 3 && !notRisticAfter3)) co_return;
  SendHandTo(ring->Position().xy() + (index > 3 ? Vec2{2, -2} : Vec2{0, 0}));
}

void SP_Manager::Show_Hand_Hint(Vec3 from, Vec3 to) {
  auto* motion = Hand_motion->Get<PositionTweener>();
  if (!motion) return;
  Hand_motion->SetActive(true);
  motion->from = from;
  motion->to = to;
  motion->SetEnabled(true);
}

void SP_Manager::ChangeScene() {
  Sounds().StopBgMusic();
  StartRoutine(&SP_Manager::ChangeScene_E);
}

Routine SP_Manager::ChangeScene_E() {
  co_await Seconds(1);
  // The first level goes on in the same room, which only dims; the others go to the operation.
  const bool staying = Constans::GP_NO == 1;
  shell::Fade::_Fade->FadeInFadeOut(staying ? shell::Fader::Veil::Dim
                                            : shell::Fader::Veil::Curtain);
  co_await Seconds(0.7f);
  if (!staying) {
    LoadScene("5_HeartTransplant");
    co_return;
  }
  // ChangeScene stopped the music for the fade, so a level that stays in the room has to start it
  // again here.
  Sounds().PlayBgMusic();
  EnableNextTool();
}

}  // namespace heart
