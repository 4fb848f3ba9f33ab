/*
 * Runs the loading panel and its ads as one timed sequence on the game's clock, which must be
 * running or the waits never end.
 */
#include "shell/loading_ads.h"

#include "kit/loading_panel.h"
#include "services/gameplay_ads.h"

namespace shell {

Routine ShowLoadingAds(Ref<Node> loadingPanel, LoadingTimes times) {
  loadingPanel->SetActive(true);
  if (times.untilRectangle) {
    if (*times.untilRectangle > 0) co_await Seconds(*times.untilRectangle);
    services::ShowMediumRectangle();
    // The panel can go during a wait, so it is tested again after each one.
    if (loadingPanel) kit::ParkAmbulance(*loadingPanel, true);
  }
  co_await Seconds(times.untilInterstitial);
  services::ShowInterstitial();
  co_await Seconds(times.untilEnd);
  if (times.untilRectangle) {
    services::HideMediumRectangle();
    if (loadingPanel) kit::ParkAmbulance(*loadingPanel, false);
  }
}

}  // namespace shell
