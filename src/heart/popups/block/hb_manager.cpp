/*
 * Runs the operation on a blocked artery. A tap picks the close-up, whose hint places go to the
 * manager, and half a second later the first tool is handed over. Further calls of EnableTool
 * bring the next ones in the order of `tools`, and PopupBack ends it by closing the block popup.
 */
#include "heart/popups/block/hb_manager.h"

#include "heart/common/sounds.h"
#include "heart/popups/hs_popup_manager.h"

namespace heart {

void HB_Manager::EnableTool() {
  tools[tool_no]->BringToFront();
  tool = tools[tool_no]->ChildAt(0);
  tool->tag = kMoveToolTag;
  StartRoutine(&HB_Manager::Drager_hint, tool_no);
  CallAfter(0.5f, &HB_Manager::Enable);
}

void HB_Manager::Enable() {
  BringIn({}, 0.4f);
  Sounds().PlayToolBeginSound();
  tool->Require<ScaleTweener>().SetEnabled(true);
  // Moves on only now, half a second after EnableTool, which must not be called again before this.
  ++tool_no;
}

void HB_Manager::ToolBack(Node& finished) {
  MoveTo(finished, {600, 0}, {.time = 0.5f, .delay = 0.3f, .ease = Ease::OutBack, .local = true});
}

void HB_Artery::OnCreate() {
  _toolManager = Find<HB_Manager>();
  _popupManager = Find<HS_PopupManager>();
}

void HB_Artery::TapArtery(int index) {
  if (popup) return;
  popup = popups.at(index);
  hints.at(index)->SetActive(false);
  MoveTo(*popup, {}, {.time = 0.4f, .ease = Ease::OutBack, .local = true});
  _toolManager->Drag_hintPointer = popup->Require<HB_PopupInfo>().hintPointers;
  _toolManager->CallAfter(0.5f, &HB_Manager::EnableTool);
  node().ChildAt(0).SetActive(false);
  Sounds().PlayPopupWooshSound();
}

void HB_Artery::PopupBack() {
  MoveTo(*popup, {0, 1000}, {.time = 0.4f, .ease = Ease::InBack, .local = true});
  _popupManager->StartRoutine(&HS_PopupManager::CloseHeartBlockPopup);
  Sounds().PlayPopupWooshSound();
}

}  // namespace heart
