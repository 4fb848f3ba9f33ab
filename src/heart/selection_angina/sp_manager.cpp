#include "heart/selection_angina/sp_manager.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "shell/fade.h"

namespace heart {

void SP_Manager::EnableTool(int index) {
  if (!ToolIn(index)) return;
  index_ = index;
  // From holder 5 on, the tray stays and the tools before have cleared it themselves.
  if (index >= 1 && index < 5) {
    for (Node* leaving : {ToolIn(index - 1), _Tray.get()}) {
      if (!leaving) continue;
      MoveTo(*leaving, {kOutOfSightX, leaving->LocalPosition().y},
             {.time = 0.3f, .delay = 0.26f, .ease = Ease::InBack, .local = true});
    }
  }
  HandOver(index);
}

void SP_Manager::ShowHint(int index) {
  HideHand();
  SetHint(index, true);
}

void SP_Manager::SetHint(int index, bool shown) {
  if (index >= 0 && index < std::ssize(hints) && hints[index]) hints[index]->SetActive(shown);
}

void SP_Manager::ChangeScene() {
  Sounds().StopBgMusic();
  StartRoutine(&SP_Manager::ChangeScene_E);
}

Routine SP_Manager::ChangeScene_E() {
  co_await Seconds(1);
  shell::Fade::_Fade->FadeInFadeOut();
  co_await Seconds(0.7f);
  if (Constans::GP_NO != 1) {
    LoadScene("5_HeartTransplant");
    co_return;
  }
  Sounds().PlayBgMusic();
  EnableNextTool();
}

}  // namespace heart
