/*
 * Puts the close-up for the level in play over the room and takes it away again, chosen by
 * Constans::GP_NO. Opening and closing both start a fade, wait, and only then switch the parts,
 * and closing ends with the well-done popup. Both use the tool manager looked up in OnStart, so
 * neither may run before it.
 */
#include "heart/popups/hs_popup_manager.h"

#include "heart/common/constans.h"
#include "shell/fade.h"

namespace heart {

void HS_PopupManager::OnStart() {
  _toolManager = Find<HS_Tools>();
  _sew = Find<HS_Sew>();
  _heart = Find<Heart_Animation>();
}

void HS_PopupManager::OpenPopup() {
  if (Constans::GP_NO == 6) StartRoutine(&HS_PopupManager::OpenHeartBlock);
  if (Constans::GP_NO == 7) StartRoutine(&HS_PopupManager::OpenHeartAorta);
  if (Constans::GP_NO == 8) StartRoutine(&HS_PopupManager::OpenHeartRepair);
}

Routine HS_PopupManager::OpenHeartAorta() {
  co_await Seconds(0.5f);
  co_await Open(Nodes(1, heartAorta_popup), 0.7f);
}

Routine HS_PopupManager::CloseHeartBlockPopup() {
  CureHeart();
  co_await Close(Nodes(1, heartblock_popup), 0.7f);
}

Routine HS_PopupManager::CloseHeartAorta() {
  CureHeart();
  co_await Seconds(0.5f);
  // The heart is cured at once, but the close-up goes 0.5 + 0.3 = 0.8 seconds after the call.
  co_await Close(Nodes(1, heartAorta_popup), 0.3f);
}

Routine HS_PopupManager::CloseHeartRepair() { return Close(RepairParts(), 0.7f); }

Routine HS_PopupManager::Open(Nodes parts, float delay) {
  shell::Fade::_Fade->FadeInFadeOut();
  co_await Seconds(delay);
  SetShown(parts, true);
  _toolManager->_blackShadowRUN->SetActive(false);
}

Routine HS_PopupManager::Close(Nodes parts, float delay) {
  // Only the view changes, back from the close-up to the room: the room dims, no curtain falls.
  shell::Fade::_Fade->FadeInFadeOut(shell::Fader::Veil::Dim);
  _toolManager->_transparentBackLayer->SetActive(true);
  co_await Seconds(delay);
  SetShown(parts, false);
  _toolManager->ShowWellDonePopup();
}

void HS_PopupManager::CureHeart() {
  // The sewing and the heart are optional here, hence the two checks.
  if (_sew) _sew->turn = 1;
  if (_heart) _heart->ReplaceFreshHeart();
}

}  // namespace heart
