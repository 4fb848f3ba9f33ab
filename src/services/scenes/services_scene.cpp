/*
 * Assembles the services' part of the node tree and fills it from Configuration(). One root node
 * holds the facade, the managers and the attribution component, a second holds the reminders, and
 * the overlays are built last. Settings flow one way, into public fields of the components just
 * added, and the facade made first is handed on to the overlay builders.
 */
#include "services/scenes/services_scene.h"

#include "services/ads/banners.h"
#include "services/ads/interstitials.h"
#include "services/ads/open_ads.h"
#include "services/ads/rewarded_interstitials.h"
#include "services/ads/rewarded_videos.h"
#include "services/attribution_adapters.h"
#include "services/providers/config.h"
#include "services/reminders.h"
#include "services/scenes/overlays.h"
#include "services/store/review_manager.h"
#include "services/tallyvane.h"

namespace services {

void BuildServices(Scene& scene, std::string startScene, std::string mainMenuScene) {
  const ServicesConfig& config = Configuration();

  Node& root = scene.Child("Tallyvane");
  auto& facade = root.Add<Tallyvane>();
  facade.SplashSceneName = std::move(startScene);
  facade.MainMenuSceneName = std::move(mainMenuScene);
  facade.ApplovinSDKKey = config.sdkKey;
  for (const auto& [format, unit] : config.admobUnits) facade.AdmobUnit(format) = unit;
  for (const auto& [format, unit] : config.maxUnits) {
    // A rewarded-interstitial unit in the MAX table is passed over: showRVInter uses AdMob for
    // that format or falls back to an ordinary rewarded video.
    if (format != AdFormats::RewardedInterestitial) facade.MaxUnit(format) = unit;
  }

  root.Add<MaxOpenAds>();
  root.Add<AdmobOpenAds>();
  root.Add<MaxBanners>();
  root.Add<AdmobBanners>();
  root.Add<InterestitialsManager>();
  root.Add<RVManager>();
  root.Add<GooglePlayReviewManager>();
  // The manager gets a node of its own, hidden at first, so that enabelRVInterAds can switch it on
  // apart from the others.
  facade.RVInterObj = root.Child("RewardedInterstitials").Hidden();
  facade.RVInterObj->Add<AdmobRVInter>();

  auto& attribution = root.Add<Tallyvane_AppsFlyer>();
  attribution.AppsFlyerDevKey = config.attributionKey;
  attribution.ItunesID = config.attributionAppId;

  Node& reminders = scene.Child("Reminders");
  reminders.Add<LOcalNotification>();
  reminders.Add<DailyNotification>().MessageText = "Your patients miss you, Doctor!";

  BuildDialogs(scene, facade);
  BuildAdCards(scene, facade);
}

}  // namespace services
