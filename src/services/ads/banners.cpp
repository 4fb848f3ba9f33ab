/*
 * Shows and hides the banner and the medium rectangle on either network. A show call clears the
 * format's hide mark and a hide call sets it; a load that arrives while the mark is set takes the
 * view down instead of counting as shown. These marks and the being-shown flags live in the
 * facade, so the managers of both networks work on the same ones. The Admob side builds and owns a
 * new view for each show, while the Max side addresses its view by unit id and registers its
 * events once, at start.
 */
#include "services/ads/banners.h"

#include "services/ads/ad_reports.h"
#include "services/attribution_adapters.h"
#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {
namespace {

using enum AdFormats;

constexpr std::uint32_t kBlack = 0x000000;

// Whatever is not Banner counts as the big banner, so this helper and the two below suit just
// these two formats.
bool& HideCallSent(AdFormats format) {
  return format == Banner ? Facade().bannerHideCallSent : Facade().bigBannerHideCallSent;
}
bool& BeingShown(AdFormats format) {
  return format == Banner ? Facade().bannerBeingShown : Facade().BigbannerBeingShown;
}
const char* LogName(AdFormats format) { return format == Banner ? "Banner" : "BigBanner"; }

// The setting and the caller must both agree: with isBannerAdaptive true and callerAllows false,
// the banner gets a fixed size.
bool UsesAdaptiveSize(bool callerAllows) {
  AdLog("Banner Size is Adaptive:{} Unless it is Overridden: Override Value is {}",
        Facade().isBannerAdaptive, callerAllows);
  return Facade().isBannerAdaptive && callerAllows;
}

void LogLoadFailure(AdFormats format, const std::string& message) {
  AdLog("{}HandleFailedToReceiveAd event received with message: {}", LogName(format), message);
}

// A click takes the player out of the game, and coming back should not bring an app-open ad.
void NoteClick() {
  AdLog("BannerAd Clicked");
  Facade().pauseOpenAdsTemporarily();
  Facade().enableOpenAdsWhichWereTemporarilyPaused();
  Facade().isBannerClicked = true;
}

// The banner collapses towards the edge it sits on: TopLeft gives "top" and BottomLeft gives
// "bottom". Center touches neither edge, so it gets no extras and stays an ordinary banner.
AdmobView::Extras CollapsingTowards(AdmobPosition position) {
  using enum AdmobPosition;
  if (position == Center) return {};
  const bool top = position == Top || position == TopLeft || position == TopRight;
  return {{"collapsible", top ? "top" : "bottom"}};
}

}  // namespace

void BannerManager::Hide(AdFormats format) {
  // The mark stays set after the view is gone, so that OnLoaded can catch a load that is still on
  // its way.
  HideCallSent(format) = true;
  BeingShown(format) = false;
  if (DestroyView(format))
    Facade().log(format == Banner ? "Hiding BannerAds" : "Hiding BigBannerAds: ");
}

bool BannerManager::OnLoaded(AdFormats format) {
  AdLog("{}HandleAdLoaded event received", LogName(format));
  if (HideCallSent(format)) {
    Hide(format);
    // Hide has just set the mark again, so it can be cleared only after that call. Left set, it
    // would also take down the next load, one nobody asked to hide.
    HideCallSent(format) = false;
    return false;
  }
  BeingShown(format) = true;
  return true;
}

void AdmobBanners::ShowBanner(AdSize adSize, AdmobPosition bannerPosition,
                              bool CanBannerBeCollapseAble, bool CanBannerBeAdaptive) {
  const bool adaptive = UsesAdaptiveSize(CanBannerBeAdaptive);
  Facade().log(adaptive ? "Showing Adaptive Banner" : "Showing Custom Size Banner");
  // The size remembered is the one really used, so an adaptive banner overrides the caller's
  // adSize.
  CurrentSimpleBannerSize = adaptive ? AdSize::Adaptive : adSize;
  CurrentSimpleBannerPosition = bannerPosition;

  AdmobView::Extras extras;
  if (Facade().isBannerCollapseable && CanBannerBeCollapseAble) {
    AdLog("Banners are Collapseable");
    extras = CollapsingTowards(bannerPosition);
  }
  Replace(Banner, CurrentSimpleBannerSize, bannerPosition, extras);
}

void AdmobBanners::showBigBanner(AdmobPosition bigBannerPosition) {
  CurrentBigBannerPosition = bigBannerPosition;
  Replace(MedRect, AdSize::MediumRectangle, bigBannerPosition, {});
}

void AdmobBanners::Replace(AdFormats format, AdSize size, AdmobPosition position,
                           const AdmobView::Extras& extras) {
  // Withdraws an earlier hide; otherwise OnLoaded would take the new view down as soon as it
  // loaded.
  HideCallSent(format) = false;
  // The old view goes first. The assignment below would destroy it too, but only after the new one
  // had been created, so two views of one format would exist for a moment.
  DestroyView(format);
  ViewOf(format) = Outside().admob.CreateView(Facade().AdmobUnit(format), size, position);
  ViewOf(format)->Load(extras, EventsFor(format));
  ReportAdmobRequest(format);
}

// The handlers carry the format with them, so one set of code serves both views. A load that was
// overtaken by a hide call is not tracked as a banner ad.
AdmobViewEvents AdmobBanners::EventsFor(AdFormats format) {
  const auto loaded = [this, format] {
    if (OnLoaded(format))
      Tallyvane_ByteBrew::Instance().trackBannerAd(Facade().Placement(format),
                                                   "DefaultAdmobBannerID", "Admob");
  };
  const auto opened = [format] {
    if (format == MedRect) AdLog("BigBannerHandleAdOpened event received");
    NoteClick();
    ReportAdmobClick(format);
  };
  return {.loaded = WhileAlive(this, loaded),
          .loadFailed = std::bind_front(LogLoadFailure, format),
          .paid = WhileAlive(this, std::bind_front(ReportAdmobPaid, format)),
          .opened = WhileAlive(this, opened),
          .closed = [] { AdLog("BannerHandleAdClosed event received"); }};
}

bool AdmobBanners::DestroyView(AdFormats format) {
  // Empties the slot and lets the returned pointer destroy the view at the end of the statement;
  // the comparison tells whether there was one.
  return std::exchange(ViewOf(format), nullptr) != nullptr;
}

std::unique_ptr<AdmobView>& AdmobBanners::ViewOf(AdFormats format) {
  return format == Banner ? SimplebannerView : BigBannerView;
}

void MaxBanners::OnStart() {
  Listen(Banner);
  Listen(MedRect);
}

void MaxBanners::Listen(AdFormats format) {
  const auto loadFailed = [format](const std::string& message) {
    LogLoadFailure(format, message);
    // The open ad code reads this flag to decide which banners to hide and bring back, so a banner
    // that failed to load must not count as shown.
    BeingShown(format) = false;
  };
  const auto clicked = [format](const MaxAdInfo& info) {
    NoteClick();
    ReportMaxClick(format, info);
  };
  Outside().max.Listen(format, {.loaded = WhileAlive(this, [this, format] { OnLoaded(format); }),
                                .loadFailed = WhileAlive(this, loadFailed),
                                .paid = WhileAlive(this, std::bind_front(ReportMaxPaid, format)),
                                .clicked = WhileAlive(this, clicked)});
}

void MaxBanners::ShowBanner(MaxPosition bannerPosition, bool canBannerBeAdaptive) {
  HideCallSent(Banner) = false;
  CurrentSimpleBannerPosition = bannerPosition;
  const bool adaptive = UsesAdaptiveSize(canBannerBeAdaptive);
  if (!Facade().AdsSDKInitialized) {
    // An early call leaves behind this flag, the position stored above and a cleared hide mark; no
    // view is created and no request is reported.
    Facade().bannerCalledBeforeInit = true;
    return AdLog(
        " Calling Show Banner SDK is not Initialized. Make sure you have called init funtion.");
  }

  MaxNetwork& max = Outside().max;
  const std::string& unit = Facade().ApplovinBannerUnitID;
  max.CreateView(Banner, unit, bannerPosition);
  if (adaptive) {
    max.SetBannerExtra(unit, "adaptive_banner", "true");
    AdLog("Showing Adaptive Banner");
  } else {
    max.SetBannerBackground(unit, kBlack);
    AdLog("Showing Banner: Size Banner");
  }
  max.ShowView(Banner, unit);
  ReportMaxRequest(Banner);
}

void MaxBanners::showBigBanner(MaxPosition bigBannerPosition) {
  HideCallSent(MedRect) = false;
  CurrentBigBannerPosition = bigBannerPosition;
  if (!Facade().AdsSDKInitialized)
    return AdLog("SDK is not Initialized. Make sure you have called init function.");

  ReportMaxRequest(MedRect);
  Outside().max.CreateView(MedRect, Facade().ApplovinBigBannerUnitID, bigBannerPosition);
  Outside().max.ShowView(MedRect, Facade().ApplovinBigBannerUnitID);
}

// The result is true whether or not a view existed, so on this network Hide writes its log line
// each time.
bool MaxBanners::DestroyView(AdFormats format) {
  Outside().max.DestroyView(format, Facade().MaxUnit(format));
  return true;
}

}  // namespace services
