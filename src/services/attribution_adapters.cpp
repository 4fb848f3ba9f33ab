/*
 * Passes ad revenue, the uninstall token and the service's callbacks on to the attribution
 * provider. OnCreate makes the component in the scene the one that Instance returns, and
 * initAppsFlyer then starts the provider and opens the gate that MayReport checks. Until that has
 * happened, revenue is dropped with a log line and not kept for later.
 */
#include "services/attribution_adapters.h"

#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {
namespace {

constexpr const char* kReplacedCall = "This method was replaced by UDL. This is a fake call.";

Ref<Tallyvane_AppsFlyer> inScene;

}  // namespace

Tallyvane_AppsFlyer& Tallyvane_AppsFlyer::Instance() {
  // inScene is empty before OnCreate and again once the component is gone. The bare instance gets
  // no OnCreate, so its ObjAddedToScene stays false, initAppsFlyer turns back, and MayReport
  // refuses.
  if (inScene) return *inScene;
  static Tallyvane_AppsFlyer bare;
  return bare;
}

void Tallyvane_AppsFlyer::OnCreate() {
  inScene = this;
  ObjAddedToScene = true;
}

void Tallyvane_AppsFlyer::OnStart() {
  Outside().attribution.OnRequestResponse(
      WhileAlive(this, &Tallyvane_AppsFlyer::AppsFlyerOnRequestResponse));
}

void Tallyvane_AppsFlyer::initAppsFlyer(bool hookToken) {
  if (!ObjAddedToScene) return AdLog("AppsFlyer Obj is Not Added to Scene.");

  const bool debug = Facade().isTestModeEnabled;
  // The listener is looked up when the provider asks and not bound now, so a component that has
  // gone yields null instead of a dangling pointer.
  Outside().attribution.Start(AppsFlyerDevKey, ItunesID, debug, [] { return inScene.get(); });
  Outside().attribution.StartAdRevenue(debug);
  if (hookToken)
    Outside().device.OnMessagingToken(WhileAlive(this, &Tallyvane_AppsFlyer::OnTokenReceived));
  AppsFlyerInit_Sent = true;
}

bool Tallyvane_AppsFlyer::MayReport() const {
  if (!AppsFlyerInit_Sent)
    AdLog("Either AppsFlyer SDK is not Inited or AppsFlyer Tallyvane Obj is Not Placed in Scene");
  return AppsFlyerInit_Sent;
}

void Tallyvane_AppsFlyer::trackMaxRevenue(const MaxAdInfo& info) {
  if (!MayReport()) return;
  AdLog("START.......AF,Rev,{}", info.revenue);
  Outside().attribution.ReportAdRevenue(
      {info.networkName,
       Mediation::Max,
       info.revenue,
       "USD",
       {{"ad_unit", info.adUnitIdentifier}, {"ad_type", info.adFormat}}});
}

void Tallyvane_AppsFlyer::trackAdmobRevenue(const AdValue& value) {
  if (!MayReport()) return;
  // The amount goes out in the currency that came with it, whereas the Max report is stated in
  // USD, and it carries no ad unit or type.
  Outside().attribution.ReportAdRevenue(
      {"Admob", Mediation::Admob, value.Amount(), value.currencyCode});
}

void Tallyvane_AppsFlyer::AppsFlyerOnRequestResponse(int statusCode) {
  Outside().attribution.Log("AppsFlyerOnRequestResponse",
                            fmt::format(" status code {}", statusCode));
  AdLog("AppsFlyerOnRequestResponse status code {}", statusCode);
}

void Tallyvane_AppsFlyer::OnTokenReceived(const std::string& token) {
  Outside().attribution.SetUninstallToken(token);
}

void Tallyvane_AppsFlyer::onConversionDataSuccess(const std::string& data) {
  Outside().attribution.Log("onConversionDataSuccess", data);
}

void Tallyvane_AppsFlyer::onConversionDataFail(const std::string& error) {
  Outside().attribution.Log("onConversionDataFail", error);
}

void Tallyvane_AppsFlyer::onAppOpenAttribution(const std::string&) {
  Outside().attribution.Log("onAppOpenAttribution", kReplacedCall);
}

void Tallyvane_AppsFlyer::onAppOpenAttributionFailure(const std::string&) {
  Outside().attribution.Log("onAppOpenAttributionFailure", kReplacedCall);
}

}  // namespace services
