/*
 * Leaves a check-up under a fade and a loading picture: the interstitial is requested after one
 * second, and the selection scene loads after two.
 */
#include "heart/selection_angina/check_up_exit.h"

#include "heart/common/constans.h"
#include "services/gameplay_ads.h"
#include "shell/fade.h"

namespace heart {

Routine CheckUpExit::ChangeScene() {
  Constans::OpenedNewSceane = true;
  shell::Fade::_Fade->FadeInFadeOut();
  Loading->SetActive(true);
  services::ShowTopBanner();
  co_await Seconds(1);
  ShowAd();
  co_await Seconds(1);
  LoadScene(kSelectionScene);
}

void CheckUpExit::ShowAd() { services::ShowInterstitial(); }

}  // namespace heart
