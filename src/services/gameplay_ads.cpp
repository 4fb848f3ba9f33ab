/*
 * Passes the screens' ad calls on to the facade, all under one placement name, and fixes where
 * each ad sits. No state is kept here: the facade is looked up anew on every call.
 */
#include "services/gameplay_ads.h"

#include "services/dialogs.h"
#include "services/tallyvane.h"

namespace services {
namespace {

constexpr const char* kPlacement = "Gameplay";

// Handed over as a callback, so the enabler is looked up when the popup is needed; a scene without
// one shows no popup.
void OpenVideoUnavailablePopup() {
  if (auto* enabler = VideoUnavailableEnabler::Instance()) enabler->EnableVideoUnavailablePopup();
}

}  // namespace

void ShowTopBanner() {
  if (Tallyvane* facade = Tallyvane::Instance()) {
    // Each network has its own position codes, so the same place is given twice.
    facade->ShowBanner(kPlacement, AdSize::Banner, AdmobPosition::Top, MaxPosition::TopCenter,
                       /*collapsible=*/false, /*adaptive=*/true);
  }
}

void HideTopBanner() {
  if (Tallyvane* facade = Tallyvane::Instance()) facade->hideBanner();
}

void ShowMediumRectangle() {
  if (Tallyvane* facade = Tallyvane::Instance())
    facade->showBigBanner(kPlacement, AdmobPosition::Bottom, MaxPosition::BottomCenter);
}

void HideMediumRectangle() {
  if (Tallyvane* facade = Tallyvane::Instance()) facade->hideBigBanner();
}

void ShowInterstitial() {
  if (Tallyvane* facade = Tallyvane::Instance()) facade->ShowInterestitial(kPlacement);
}

void ShowRewardedVideo(Action onReward) {
  if (Tallyvane* facade = Tallyvane::Instance())
    facade->showRewardedVideoAds(kPlacement, std::move(onReward), OpenVideoUnavailablePopup);
}

}  // namespace services
