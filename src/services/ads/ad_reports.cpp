/*
 * Turns an ad's request, click and paid impression into analytics events, and passes paid revenue
 * on to the attribution adapters. Both paid reports mark a full-screen ad as showing, log the paid
 * event, count first-session impressions and end with AppsFlyer and Adjust. Nothing is stored
 * here: the placement and the showing flag live in the facade, so the placement has to be set
 * there before the network's event comes in.
 */
#include "services/ads/ad_reports.h"

#include "services/attribution_adapters.h"
#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {
namespace {

using enum AdFormats;

FirebaseManager& Events() { return FirebaseManager::Instance(); }

// From its paid impression to its close, an interstitial or a video counts as showing.
void MarkShowing(AdFormats format) {
  // Banners, open ads and rewarded interstitials leave the facade's last-ad time and showing flag
  // untouched here.
  if (format != Interestitial && format != RewardedVideo) return;
  Facade().MarkAdShownNow();
  // OpenAdsManager::checkForOpenAdsOnStateChanged reads this flag, so a return to the game raises
  // no open ad while it is set.
  Facade().AdShowingAtTheMoment = true;
}

// Counts while the session number is 1 or lower. Both banner sizes share one event name, and a
// rewarded interstitial sends none.
void CountFirstSessionImpression(AdFormats format) {
  if (Events().SDKsessionNumber > 1) return;
  switch (format) {
    case Banner:
    case MedRect:
      return Facade().logEvent("D0_Banner_Imp");
    case OpenAd:
      return Facade().logEvent("D0_OpenAd_Imp");
    case Interestitial:
      return Facade().logEvent("D0_Inter_Imp");
    case RewardedVideo:
      return Facade().logEvent("D0_RV_Imp");
    case RewardedInterestitial:
      return;
  }
}

void SendImpression(const MaxAdInfo& info) {
  Outside().analytics.LogEvent({"ad_impression",
                                {{"ad_platform", "AppLovin"},
                                 {"ad_source", info.networkName},
                                 {"ad_unit_name", info.adUnitIdentifier},
                                 {"ad_format", info.adFormat},
                                 {"value", info.revenue},
                                 {"currency", "USD"}}});
}

// Interstitials and rewarded interstitials are passed to ByteBrew here; the other formats just
// write a log line.
void NoteAdmobPaid(AdFormats format, const AdValue& value) {
  const std::string& placement = Facade().Placement(format);
  switch (format) {
    case Banner:
      return AdLog("onBannerAdPaid {} {}", value.Amount(), value.currencyCode);
    case MedRect:
      return AdLog("onBigBannerAdPaid {} {}", value.Amount(), value.currencyCode);
    case OpenAd:
      return AdLog("openAdPaid {} {}", value.Amount(), value.currencyCode);
    case Interestitial:
      return Tallyvane_ByteBrew::Instance().trackInterAd(placement, "DefaultAdmobInterID", "Admob");
    case RewardedVideo:
      return AdLog("Admob Ad Paid.");
    case RewardedInterestitial:
      AdLog("Rewarded interstitial ad paid {} {}.", value.micros, value.currencyCode);
      return Tallyvane_ByteBrew::Instance().trackRVAd(placement, Facade().AdmobRVInterID, "Admob");
  }
}

}  // namespace

void ReportMaxRequest(AdFormats format) {
  // At the request there is no ad yet, hence the empty placement and the null info.
  Events().logMaxAdData(AdStatus::AdRequest, format, "", nullptr);
}

void ReportMaxClick(AdFormats format, const MaxAdInfo& info) {
  Events().logMaxAdData(AdStatus::AdClick, format, Facade().Placement(format), &info);
}

void ReportMaxPaid(AdFormats format, const MaxAdInfo& info) {
  const std::string& placement = Facade().Placement(format);
  // Asked once and used for the impression event and both banner branches. The interstitial
  // tracking and the attribution calls below do not depend on it.
  const bool usable = Events().isFirebaseOkToUse();
  if (usable) SendImpression(info);
  MarkShowing(format);
  Events().logMaxAdData(AdStatus::AdPaid, format, placement, &info);
  CountFirstSessionImpression(format);

  if (format == Interestitial) {
    Tallyvane_ByteBrew::Instance().trackInterAd(placement, info.adUnitIdentifier, info.networkName);
  } else if (format == Banner && usable) {
    AdLog("OnAdRevenuePaidEventBanner done");
  } else if (format == MedRect && usable) {
    Tallyvane_ByteBrew::Instance().trackBannerAd(placement, info.adUnitIdentifier,
                                                 info.networkName);
    AdLog("OnAdRevenuePaidEventBigBanner done");
  }
  // Reached by every format, whichever branch was taken above.
  Tallyvane_AppsFlyer::Instance().trackMaxRevenue(info);
  Tallyvane_Adjust::Instance().trackMaxRevenue(info);
  AdLog("OnAdRevenuePaidEvent done");
}

void ReportAdmobRequest(AdFormats format) {
  Events().logAdmobData(AdStatus::AdRequest, format, "", nullptr);
}

void ReportAdmobClick(AdFormats format) {
  // A click earns no value of its own, so the value pointer is null.
  Events().logAdmobData(AdStatus::AdClick, format, Facade().Placement(format), nullptr);
}

void ReportAdmobPaid(AdFormats format, const AdValue& value) {
  MarkShowing(format);
  Events().logAdmobData(AdStatus::AdPaid, format, Facade().Placement(format), &value);
  CountFirstSessionImpression(format);
  NoteAdmobPaid(format, value);
  Tallyvane_AppsFlyer::Instance().trackAdmobRevenue(value);
  Tallyvane_Adjust::Instance().trackAdmobRevenue(value);
}

}  // namespace services
