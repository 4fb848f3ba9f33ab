// The facade's ad operations: each checks what it must and forwards to a format manager.
#include "services/ads/banners.h"
#include "services/ads/interstitials.h"
#include "services/ads/rewarded_interstitials.h"
#include "services/ads/rewarded_videos.h"
#include "services/tallyvane.h"

namespace services {
namespace {

// The setting is read at each call, so hiding goes to the same network as showing as long as
// isBannerAdmob stays unchanged.
BannerManager& ChosenBanners() {
  if (Facade().isBannerAdmob) return *AdmobBanners::Instance();
  return *MaxBanners::Instance();
}

}  // namespace

void Tallyvane::ShowBanner(const std::string& placement, AdSize size, AdmobPosition admobPosition,
                           MaxPosition maxPosition, bool collapsible, bool adaptive) {
  // Stored before the internet check, so that RestoreBanner can repeat a request that got no
  // further. There is no InitializedOrQuit here, which lets screens ask for a banner before
  // start-up is done.
  Placeholder_Banner = placement;
  _collapseableBanner = collapsible;
  _adaptiveBanner = adaptive;
  if (!isInternetAvailable()) return;
  if (isBannerAdmob) {
    AdmobBanners::Instance()->ShowBanner(size, admobPosition, collapsible, adaptive);
  } else {
    // The MAX call takes neither a size nor the collapsible flag; both matter only to AdMob.
    MaxBanners::Instance()->ShowBanner(maxPosition, adaptive);
  }
}

void Tallyvane::showBigBanner(const std::string& placement, AdmobPosition admobPosition,
                              MaxPosition maxPosition) {
  // Kept even if the check below fails, for RestoreBigBanner.
  Placeholder_BigBanner = placement;
  if (!InitializedOrQuit()) return;
  if (isBannerAdmob) {
    AdmobBanners::Instance()->showBigBanner(admobPosition);
  } else {
    MaxBanners::Instance()->showBigBanner(maxPosition);
  }
}

// What the game hides while an app-open ad is up must not come back after that ad.
void Tallyvane::hideBanner() {
  OpenAdCheck_BannerBeingShown = false;
  ChosenBanners().hideBanner();
}

void Tallyvane::hideBigBanner() {
  OpenAdCheck_BigBannerBeingShown = false;
  ChosenBanners().hideBigBanner();
}

// Collects the last placement from the facade and the positions from both managers, because
// ShowBanner picks the network itself. The size comes from AdmobBanners alone.
void Tallyvane::RestoreBanner(bool collapsible, bool adaptive) {
  const AdmobBanners& admob = *AdmobBanners::Instance();
  ShowBanner(Placeholder_Banner, admob.CurrentSimpleBannerSize, admob.CurrentSimpleBannerPosition,
             MaxBanners::Instance()->CurrentSimpleBannerPosition, collapsible, adaptive);
}

void Tallyvane::RestoreBigBanner() {
  showBigBanner(Placeholder_BigBanner, AdmobBanners::Instance()->CurrentBigBannerPosition,
                MaxBanners::Instance()->CurrentBigBannerPosition);
}

bool Tallyvane::ShowInterestitial(const std::string& placement, Action closed) {
  Placeholder_Inter = placement;
  // The order matters: an offline device with the check on gets the dialog and false before
  // InitializedOrQuit can quit the game. `closed` reaches the manager only if both checks pass.
  return isInternetAvailable() && InitializedOrQuit() &&
         InterestitialsManager::Instance()->ShowInterestitial(std::move(closed));
}

void Tallyvane::showRewardedVideoAds(const std::string& placement, Action completed,
                                     Action failed) {
  Placeholder_RV = placement;
  // Here initialisation is checked first, so a call made too early quits without opening the
  // internet dialog. When a check fails, neither callback runs.
  if (!InitializedOrQuit() || !isInternetAvailable()) return;
  RVManager::Instance()->showRewardedVideoAds(std::move(completed), failed);
}

void Tallyvane::showRVInter(const std::string& placement, Action completed, Action failed) {
  Placeholder_RVInter = placement;
  if (!InitializedOrQuit() || !isInternetAvailable()) return;
  if (isRVInterAdmob) {
    AdmobRVInter::Instance()->showAdmobRVInter(std::move(completed), std::move(failed));
  } else {
    // An ordinary rewarded video stands in for the format. The call repeats both checks and stores
    // the placement as Placeholder_RV too.
    showRewardedVideoAds(placement, std::move(completed), std::move(failed));
  }
}

bool Tallyvane::isRewardedVideoAvailable() {
  return RVManager::Instance()->isRewardedVideoAdAvailable();
}

bool Tallyvane::isInterestitialAvailable() {
  return InterestitialsManager::Instance()->isInterestitialReadyToShow();
}

bool Tallyvane::isRewardedInterestitialAvailble() {
  const AdmobRVInter* manager = AdmobRVInter::Instance();
  // A missing manager counts as no ad available.
  return manager && manager->isRewardedIntertitialAvailable();
}

bool Tallyvane::InitializedOrQuit() {
  if (AdsSDKInitialized) return true;
  log("!!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
  Quit();
  // Callers rely on false to return before they touch a manager, since Quit() alone does not end
  // their function.
  return false;
}

bool Tallyvane::canShowInterBecauseOfTimeCheck() {
  const double seconds = SecondsSinceLastAd();
  AdLog("LastAdShow Time: {}/{}", seconds, adTimerInter);
  // The comparison is strict: with adTimerInter at 30, exactly 30 s is still too soon and 30.1 s
  // is enough.
  return seconds > adTimerInter;
}

void Tallyvane::MarkAdShownNow() { lastAdShownTime = CalendarNow(); }

// Moves the last ad back by exactly adTimerInter seconds, so the strict check passes as soon as
// the clock has moved on.
void Tallyvane::AllowInterstitialAtOnce() {
  lastAdShownTime = CalendarNow() - std::chrono::seconds(adTimerInter);
}

// Measured on the calendar clock, so changing the device's time shifts the result; setting it back
// can make it negative.
double Tallyvane::SecondsSinceLastAd() const {
  return std::chrono::duration<double>(CalendarNow() - lastAdShownTime).count();
}

}  // namespace services
