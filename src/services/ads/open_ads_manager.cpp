/*
 * Decides when an app-open ad is loaded and shown, and how long the start scene waits for it.
 * Handlers raise flags, and OnUpdate acts on them in a fixed order. At start the gate either asks
 * for a load or ends the wait; a load, a failure or the timer ends it too, and then the main menu
 * opens. Banners are hidden while the ad is up and restored afterwards. A return to the game can
 * bring another ad if the settings, the time since the last ad and the session gate allow it.
 */
#include "services/ads/open_ads_manager.h"

#include "services/ads/interstitials.h"
#include "services/ads/open_ads.h"
#include "services/ads/rewarded_interstitials.h"
#include "services/ads/rewarded_videos.h"
#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {
namespace {

constexpr double kAdLifeHours = 4;
constexpr double kQuietSecondsBeforeResumeAd = 30;
constexpr float kShowDelay = 0.2f;
constexpr float kReloadDelay = 1;

// The start scene has a timer of its own, and whichever comes second must not restart the menu.
void LoadMainMenuOnce() {
  if (Facade().IsOnStartScene()) LoadSceneInBackground(Facade().MainMenuSceneName);
}

void RestoreBanners() {
  Tallyvane& facade = Facade();
  // Each mark is cleared as it is read, so a banner hidden for an open ad is restored once, and
  // one that was not showing stays away.
  if (std::exchange(facade.OpenAdCheck_BannerBeingShown, false))
    facade.RestoreBanner(facade._collapseableBanner, facade._adaptiveBanner);
  if (std::exchange(facade.OpenAdCheck_BigBannerBeingShown, false)) facade.RestoreBigBanner();
}

}  // namespace

OpenAdsManager& OpenAdsManager::Chosen() {
  if (Facade().isOpenAdsAdmob) return *AdmobOpenAds::Instance();
  return *MaxOpenAds::Instance();
}

void OpenAdsManager::OnUpdate() {
  if (std::exchange(OpenAdDismissed, false)) Facade().OpenAdBG->SetActive(false);
  if (std::exchange(CallFromFirebase_StartOpenAdFuntionality, false)) {
    // The wait begins before the network is started, so the time limit covers the network's own
    // start as well.
    startSceneWaitCoroutine();
    InternalOpeanAdOnStartup();
  }
  if (std::exchange(flg_LoadOpenAd, false)) LoadOpenAds();
  // If no ad is available this raises flg_LoadOpenAd, which was already read above, so the load
  // begins at the next update.
  if (std::exchange(flg_showOpenAd, false)) showOpenAds();
  // Stands after the show flag because a start-up load raises both: the show routine is already
  // counting its 0.2 seconds when the menu begins to load.
  if (std::exchange(flg_stopSceneWaitCoroutines, false)) {
    stopSceneWaitCoroutines();
    LoadMainMenuOnce();
  }
}

Routine OpenAdsManager::MaxWaitToSwitchScenes() {
  // Copied before the wait, so the log gives the time really waited even if the setting changes
  // meanwhile.
  const float seconds = Facade().maxWaitToShowOpenAd;
  co_await Seconds(seconds);
  if (Facade().IsOnStartScene()) AdLog("Scene Switched after Waiting for Ad. {}S", seconds);
  LoadMainMenuOnce();
}

void OpenAdsManager::EndStartUpWait() {
  // Outside the start scene there is no wait to end, so late loads and failures raise nothing.
  if (Facade().IsOnStartScene()) flg_stopSceneWaitCoroutines = true;
}

// A closed gate ends the wait instead of letting the timer run out: with EnableOpenAds false, the
// menu opens at the next update rather than after the default 10 seconds.
void OpenAdsManager::RunStartGate() {
  if (!Facade().EnableOpenAds) {
    if (Facade().IsOnStartScene()) log("Open Ads are disabled. Cannot Show.");
    EndStartUpWait();
  } else if (!FirebaseManager::Instance().shouldShowOpenAdsBasedOnSessionNo()) {
    log("The session gate of open ads is not met.");
    EndStartUpWait();
  } else if (!IsOpenAdAvailable()) {
    flg_LoadOpenAd = true;
    MarkStartUpLoad();
    log("Call sent to load OpenAds.");
  }
}

// Together with StartAdmobFormats this loads interstitials and videos once each, from the network
// the settings name. Rewarded interstitials appear only there, since Max has none.
void OpenAdsManager::StartMaxFormats() {
  if (!Facade().areIntertitialsAdmob) InterestitialsManager::Instance()->loadInterestitials();
  if (!Facade().areRewardedAdmob) RVManager::Instance()->loadRewardedVideoAds();
  if (Facade().isTestModeEnabled) Outside().max.ShowMediationDebugger();
}

void OpenAdsManager::StartAdmobFormats() {
  if (Facade().areIntertitialsAdmob) InterestitialsManager::Instance()->loadInterestitials();
  if (Facade().areRewardedAdmob) RVManager::Instance()->loadRewardedVideoAds();
  if (Facade().isRVInterAdmob) AdmobRVInter::Instance()->loadAdmobRVInter();
}

void OpenAdsManager::OnLoaded() {
  loadTime = CalendarNow();
  // The exchange is reached only on the start scene, so the first load there shows itself and
  // later loads just renew loadTime.
  if (Facade().IsOnStartScene() && !std::exchange(openAdIsShownOnceOnStart, true)) {
    EndStartUpWait();
    flg_showOpenAd = true;
  }
}

void OpenAdsManager::OnLoadFailed(const std::string& message) {
  log("Failed to load the open ad. (reason: {0}) " + message);
  EndStartUpWait();
}

bool OpenAdsManager::IsOpenAdAvailable() const {
  const double hours =
      std::chrono::duration<double, std::chrono::hours::period>(CalendarNow() - loadTime).count();
  AdLog("IsOpenAdAvailable Values: {}", hours);
  log(HasAd() ? "OpenAd is not Null." : "OpenAd is Null.");
  // An ad loaded 3.9 hours ago still counts; at 4 hours it does not, and showOpenAds asks for a
  // new one.
  return HasAd() && hours < kAdLifeHours;
}

void OpenAdsManager::showOpenAds() {
  if (!IsOpenAdAvailable()) {
    flg_LoadOpenAd = true;
    return log("Open Ad is not Available at the moment.");
  }
  log("Open Ad Show call Started.");
  if (isShowingOpenAd) return log("Open Ad Not Available, Already Showing. Returning.");
  StartRoutine(&OpenAdsManager::showOpenAdInternalCoroutine, kShowDelay);
}

Routine OpenAdsManager::showOpenAdInternalCoroutine(float delay) {
  co_await RealSeconds(delay);
  // Availability was tested before the delay, so each network's version checks again that its ad
  // is ready.
  showOpenAdInternal();
}

void OpenAdsManager::HandleAdDidPresentFullScreenContent() {
  Tallyvane& facade = Facade();
  if (facade.bannerBeingShown) {
    facade.hideBanner();
    // BannerManager::Hide clears the being-shown flag, so this separate mark is what remembers
    // that the banner has to come back.
    facade.OpenAdCheck_BannerBeingShown = true;
  }
  if (facade.BigbannerBeingShown) {
    facade.hideBigBanner();
    facade.OpenAdCheck_BigBannerBeingShown = true;
  }
  isShowingOpenAd = true;
  log("Displayed app open ad");
}

void OpenAdsManager::HandleAdDidDismissFullScreenContent() {
  log("Closed app open ad");
  isShowingOpenAd = false;
  // After the start-up ad an interstitial may follow at once; after other open ads the interval is
  // counted from this close.
  if (std::exchange(flg_temp, false)) {
    Facade().AllowInterstitialAtOnce();
  } else {
    Facade().MarkAdShownNow();
  }
  RestoreBanners();
  OpenAdDismissed = true;
  // With repeated open ads switched on, the next one is loaded a second after this one closes,
  // ready for a return to the game.
  if (Facade().ShowMultipleOpenAds) CallAfter(kReloadDelay, &OpenAdsManager::delayLoadCall);
}

void OpenAdsManager::HandleAdFailedToPresentFullScreenContent(const std::string& message) {
  log("Failed to present the ad (reason: {0}) " + message);
  RestoreBanners();
  // No ad will be seen, so the start scene must not go on waiting for one.
  EndStartUpWait();
  OpenAdDismissed = true;
}

void OpenAdsManager::checkForOpenAdsOnStateChanged(bool focus) {
  Tallyvane& facade = Facade();
  const bool due = shouldShowOpenAdOnAppStateChanged();
  if (focus && facade.ShowMultipleOpenAds && due && !facade.AdShowingAtTheMoment) {
    flg_showOpenAd = true;
    // Set before the show, so the events of this ad carry "OnResume" as their placement.
    facade.Placeholder_OpenAd = "OnResume";
    log("Showing OpenAd on State Changed.");
  } else {
    AdLog("Cannot Show Open Ads on State Changed. : {} : {} : {}", facade.ShowMultipleOpenAds, due,
          !facade.AdShowingAtTheMoment);
  }
}

bool OpenAdsManager::shouldShowOpenAdOnAppStateChanged() const {
  const double seconds = Facade().SecondsSinceLastAd();
  const bool paused = Facade().isOpenAdsPaused();
  AdLog("Pause OpenAds Value is:{} & LastAdShow Time: {}", paused, seconds);
  // The comparison is strict: 30 seconds after the last ad is still too soon, 31 is enough,
  // provided open ads are not paused and the session gate passes.
  return seconds > kQuietSecondsBeforeResumeAd && !paused &&
         FirebaseManager::Instance().shouldShowOpenAdsBasedOnSessionNo();
}

}  // namespace services
