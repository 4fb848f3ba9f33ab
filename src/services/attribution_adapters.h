#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "services/providers/ad_types.h"
#include "services/providers/attribution.h"

namespace services {

// Starts the attribution service and reports every paid impression to it.
class Tallyvane_AppsFlyer : public Component, public ConversionListener {
 public:
  // Without one in the scene this is a bare instance, which refuses every call.
  static Tallyvane_AppsFlyer& Instance();

  void initAppsFlyer(bool hookToken);
  void trackMaxRevenue(const MaxAdInfo& info);
  void trackAdmobRevenue(const AdValue& value);

  void onConversionDataSuccess(const std::string& data) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& data) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  std::string AppsFlyerDevKey;
  std::string ItunesID;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool MayReport() const;
  void AppsFlyerOnRequestResponse(int statusCode);
  void OnTokenReceived(const std::string& token);

  bool AppsFlyerInit_Sent = false;
  bool ObjAddedToScene = false;
};

// Hooks for a second attribution service. The ad layer calls them; nothing is behind them.
class Tallyvane_Adjust {
 public:
  static Tallyvane_Adjust Instance() { return {}; }

  void trackMaxRevenue(const MaxAdInfo&) {}
  void trackAdmobRevenue(const AdValue&) {}
};

// Hooks for a second analytics service, likewise empty.
class Tallyvane_ByteBrew {
 public:
  using Text = std::string_view;

  static Tallyvane_ByteBrew Instance() { return {}; }

  void initByteBrew() {}
  void logSimpleEvent(Text /*name*/) {}
  void logParametierizedEvent(Text /*name*/, Text /*parameter*/, Text /*value*/) {}
  void trackBannerAd(Text /*location*/, Text /*adId*/, Text /*provider*/) {}
  void trackOpenAd(Text /*adId*/, Text /*provider*/) {}
  void trackInterAd(Text /*location*/, Text /*adId*/, Text /*provider*/) {}
  void trackRVAd(Text /*location*/, Text /*adId*/, Text /*provider*/) {}
  void levelStarted(Text /*mode*/, Text /*level*/) {}
  void levelCompleted(Text /*mode*/, Text /*level*/) {}
  void levelFailed(Text /*mode*/, Text /*level*/) {}
};

}  // namespace services
