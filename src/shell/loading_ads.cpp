#include "shell/loading_ads.h"

#include "services/gameplay_ads.h"

namespace shell {

Routine ShowLoadingAds(Ref<Node> loadingPanel, LoadingTimes times) {
  loadingPanel->SetActive(true);
  if (times.untilRectangle) {
    if (*times.untilRectangle > 0) co_await Seconds(*times.untilRectangle);
    services::ShowMediumRectangle();
  }
  co_await Seconds(times.untilInterstitial);
  services::ShowInterstitial();
  co_await Seconds(times.untilEnd);
  if (times.untilRectangle) services::HideMediumRectangle();
}

}  // namespace shell
