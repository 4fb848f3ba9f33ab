/*
 * Starts the ad networks and loads and shows app-open ads, through Max or through Admob. Each
 * class brings up its own network first, runs the start gate that may ask for the first open ad,
 * loads the other formats which that network serves, and starts the second network if the settings
 * need it. Ad events lead to the base class's handlers, which raise flags for its update. A Max ad
 * stays with the network and is asked for by unit id; an Admob ad is held here from load to close.
 */
#include "services/ads/open_ads.h"

#include "services/ads/ad_reports.h"
#include "services/attribution_adapters.h"
#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {
namespace {

constexpr AdFormats kFormat = AdFormats::OpenAd;
constexpr const char* kUserId = "USER_ID";

}  // namespace

void MaxOpenAds::OnStart() {
  // Registered once for the format, whereas AdmobOpenAds attaches its handlers to each ad it
  // loads.
  Outside().max.Listen(
      kFormat,
      {.loaded = WhileAlive(this, &MaxOpenAds::onOpenAdLoaded),
       .loadFailed = WhileAlive(this, &MaxOpenAds::onOpenAdFailed),
       .displayed =
           WhileAlive(this, [this](const MaxAdInfo&) { HandleAdDidPresentFullScreenContent(); }),
       .displayFailed = WhileAlive(this, &MaxOpenAds::HandleAdFailedToPresentFullScreenContent),
       .paid = WhileAlive(this, std::bind_front(ReportMaxPaid, kFormat)),
       .clicked = WhileAlive(this, std::bind_front(ReportMaxClick, kFormat)),
       .hidden = WhileAlive(this, &MaxOpenAds::OnHidden)});
}

void MaxOpenAds::InternalOpeanAdOnStartup() {
  MaxNetwork& max = Outside().max;
  // The key, consent, user id and age setting go in before Initialize, so that they are in force
  // when the network starts.
  max.SetSdkKey(Facade().ApplovinSDKKey);
  max.SetHasUserConsent(true);
  max.SetUserId(kUserId);
  max.SetAgeRestrictedUser(Facade().isChildDirected);
  max.Initialize(WhileAlive(this, &MaxOpenAds::OnMaxInitialized));
}

void MaxOpenAds::OnMaxInitialized() {
  log("Max SDK Initted.");
  // The gate only raises flags; an open ad it asks for is loaded in a later OnUpdate.
  RunStartGate();
  StartMaxFormats();

  const Tallyvane& facade = Facade();
  // One of the four is enough to start Admob. isOpenAdsAdmob is not among them because Chosen
  // picks this class when it is false.
  if (!facade.isBannerAdmob && !facade.areRewardedAdmob && !facade.areIntertitialsAdmob &&
      !facade.isRVInterAdmob) {
    return log("Admob Not Inited for Banners.");
  }
  Outside().admob.RaiseEventsOnMainThread();
  Outside().admob.Initialize(WhileAlive(this, &MaxOpenAds::OnAdmobInitialized));
}

void MaxOpenAds::OnAdmobInitialized() {
  Tallyvane& facade = Facade();
  const bool fullScreen = facade.areIntertitialsAdmob || facade.areRewardedAdmob;
  log(fullScreen ? "Admob Inited for Inters or Rewarded." : "Admob Inited for Banners.");
  facade.AdmobSDKInitialized = true;
  StartAdmobFormats();
}

void MaxOpenAds::LoadOpenAds() {
  log("Loading Open Ads. ");
  Outside().max.Load(kFormat, Facade().ApplovinOpenAdID);
}

void MaxOpenAds::onOpenAdLoaded() {
  OnLoaded();
  // The start-up mark moves to flg_temp once the ad is there. When that ad closes, the base class
  // allows an interstitial at once instead of starting the usual interval.
  if (std::exchange(flg_loadOpenAdonStartUpForInterLoading, false)) flg_temp = true;
}

void MaxOpenAds::onOpenAdFailed(const std::string& message) {
  OnLoadFailed(message);
  // The start-up ad will never close, so the interstitial it would have released is allowed here.
  if (std::exchange(flg_loadOpenAdonStartUpForInterLoading, false)) {
    Facade().AllowInterstitialAtOnce();
    log("Setting LAST at onOpenAdFailed");
  }
}

bool MaxOpenAds::HasAd() const { return Outside().max.IsReady(kFormat, Facade().ApplovinOpenAdID); }

void MaxOpenAds::showOpenAdInternal() {
  // Reported at each attempt to show, before the readiness check, so attempts without an ad count
  // as well.
  ReportMaxRequest(kFormat);
  if (!HasAd()) return log("Cannot Show OpenAd, Either its Null of Its Not Loaded.");
  // Goes up before the ad does. OnUpdate takes it down after the ad is dismissed or fails to
  // present.
  Facade().OpenAdBG->SetActive(true);
  Outside().max.Show(kFormat, Facade().ApplovinOpenAdID);
}

void MaxOpenAds::OnHidden() {
  // Has to log before the handler runs, because the handler clears flg_temp.
  AdLog("Setting LAST at HandleAdDidDismissFullScreenContent {} ", flg_temp ? "if" : "else");
  HandleAdDidDismissFullScreenContent();
}

void AdmobOpenAds::InternalOpeanAdOnStartup() {
  Outside().admob.Initialize(WhileAlive(this, &AdmobOpenAds::OnAdmobInitialized));
}

void AdmobOpenAds::OnAdmobInitialized() {
  Tallyvane& facade = Facade();
  Outside().admob.RaiseEventsOnMainThread();
  facade.AdmobSDKInitialized = true;
  RunStartGate();
  log("Admob SDK Initted.");
  StartAdmobFormats();
  // Max stays off only if both formats come from Admob. With areIntertitialsAdmob true and
  // areRewardedAdmob false, Max is still started for the videos.
  if (facade.areIntertitialsAdmob && facade.areRewardedAdmob) return log("Inters & RV from Admob.");

  log("Inters or Rewarded are Max, Initing Max.");
  MaxNetwork& max = Outside().max;
  max.SetSdkKey(facade.ApplovinSDKKey);
  max.SetUserId(kUserId);
  max.SetAgeRestrictedUser(facade.isChildDirected);
  max.SetDoNotSell(facade.isChildDirected);
  max.Initialize(WhileAlive(this, &AdmobOpenAds::OnMaxInitialized));
}

void AdmobOpenAds::OnMaxInitialized() {
  StartMaxFormats();
  log("Max SDK Initted.");
}

void AdmobOpenAds::LoadOpenAds() {
  Outside().admob.Load(kFormat, Facade().AdmobOpenAdID,
                       WhileAlive(this, &AdmobOpenAds::openAdLoadCallback));
}

void AdmobOpenAds::openAdLoadCallback(const std::shared_ptr<AdmobAd>& ad,
                                      const std::string& error) {
  // A null ad is how a failed load is recognised; the error text is used only then.
  if (!ad) return OnLoadFailed(error);
  LogDebug("Admob App open ad loaded with response : {}", ad->ResponseInfo());
  appOpenAd = ad;

  const auto clicked = [] {
    LogDebug("App open ad was clicked.");
    ReportAdmobClick(kFormat);
  };
  ad->Listen({.opened = WhileAlive(this, &AdmobOpenAds::OnOpened),
              .impression = [] { LogDebug("App open ad recorded an impression."); },
              .paid = WhileAlive(this, std::bind_front(ReportAdmobPaid, kFormat)),
              .clicked = WhileAlive(this, clicked),
              .closed = WhileAlive(this, &AdmobOpenAds::OnClosed),
              .failed = WhileAlive(this, &AdmobOpenAds::HandleAdFailedToPresentFullScreenContent)});
  // Comes last because at start it raises the show flag, and by then the ad must be held and its
  // handlers attached.
  OnLoaded();
}

void AdmobOpenAds::showOpenAdInternal() {
  ReportAdmobRequest(kFormat);
  // HasAd tests only the pointer, so the ad itself is asked again at the moment of showing.
  if (!appOpenAd || !appOpenAd->CanShow()) return log("App open ad is not ready yet.");
  Facade().OpenAdBG->SetActive(true);
  appOpenAd->Show({});
}

void AdmobOpenAds::OnOpened() {
  HandleAdDidPresentFullScreenContent();
  Tallyvane_ByteBrew::Instance().trackOpenAd("DefaultAdmobOpenAdID", "Admob");
}

void AdmobOpenAds::OnClosed() {
  HandleAdDidDismissFullScreenContent();
  // An Admob app-open ad can be shown once. Dropping it makes HasAd false, so the next show call
  // asks for a new load instead of offering the used ad.
  appOpenAd.reset();
}

}  // namespace services
