/*
 * Moves the blood from the cut to the tissue: each touch takes 0.05 of alpha from one image and
 * gives it to the other, until the cut is clear and the tool retires.
 */
#include "heart/transplant/tools/hs_tissue.h"

#include "heart/common/sounds.h"

namespace heart {

void HS_Tissue::OnStart() {
  TrayTool::OnStart();
  bloodytissue_img->color.a = 0;
}

void HS_Tissue::OnPickedUp() {
  TrayTool::OnPickedUp();
  if (ProgressBar) ProgressBar->BringBar();
}

void HS_Tissue::ChangeImages() {
  if (ProgressBar) {
    ProgressBar->ClearBar();
    ProgressBar->BarBack();
  }
  TrayTool::ChangeImages();
}

void HS_Tissue::OnTriggerBegin(Node& other) {
  constexpr float kWipe = 0.05f;
  if (other.name != kTarget || wiped) return;
  if (!Sounds()._cottonBudRubbingSound->IsPlaying()) Sounds().PlayCottonBudrubbingSound();
  blood_img->color.a -= kWipe;
  bloodytissue_img->color.a += kWipe;
  if (ProgressBar) ProgressBar->_LoadBar(kWipe);
  if (blood_img->color.a > 0) return;

  LogDebug("Blood wiped out!");
  wiped = true;
  SetShown(hints, false);
  // The landing place is the tissue's own position as the target sees it, so it stops where the
  // last touch found it.
  Settle(other, {other.WorldToLocal(node().Position()).xy()});
  Pop();
  _manager->PlayFinishParticles(other);
  CallAfter(0.5f, &HS_Tissue::TissueBack);
}

}  // namespace heart
