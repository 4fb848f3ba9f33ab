#pragma once

#include <chrono>
#include <string>

#include "services/component_helpers.h"

namespace services {

// The app-open ad. The manager that the remote values choose also starts the ad networks, and
// leads from the start scene to the main menu: with the first ad, or when it gives up waiting.
class OpenAdsManager : public Component, public LogsThroughFacade {
 public:
  // Needs the facade.
  static OpenAdsManager& Chosen();

  // Starts one load, and never retries it.
  virtual void LoadOpenAds() = 0;
  // Shows the ad after 0.2 s; with no usable ad it only asks for a load.
  void showOpenAds();
  void checkForOpenAdsOnStateChanged(bool focus);
  bool IsOpenAdAvailable() const;
  bool shouldShowOpenAdOnAppStateChanged() const;
  void delayLoadCall() { flg_LoadOpenAd = true; }
  // The start scene's wait for the first ad, which ends in the main menu.
  void startSceneWaitCoroutine() { StartRoutine(&OpenAdsManager::MaxWaitToSwitchScenes); }
  void stopSceneWaitCoroutines() { StopRoutine(&OpenAdsManager::MaxWaitToSwitchScenes); }

  bool CallFromFirebase_StartOpenAdFuntionality = false;

 protected:
  // Starts the networks, and runs the start gate once its own is up.
  virtual void InternalOpeanAdOnStartup() = 0;
  virtual void MarkStartUpLoad() = 0;
  virtual bool HasAd() const = 0;
  virtual void showOpenAdInternal() = 0;

  void RunStartGate();
  void OnLoaded();
  void OnLoadFailed(const std::string& message);
  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const std::string& message);

  // The first loads of the other formats, once their network is up.
  static void StartMaxFormats();
  static void StartAdmobFormats();

  void OnUpdate() override;

  bool flg_temp = false;  // The ad at hand is the start-up ad, which holds back no interstitial.

 private:
  Routine MaxWaitToSwitchScenes();
  Routine showOpenAdInternalCoroutine(float delay);
  void EndStartUpWait();

  std::chrono::system_clock::time_point loadTime = CalendarNow();
  bool isShowingOpenAd = false;
  bool openAdIsShownOnceOnStart = false;

  // Handed over to the next update.
  bool OpenAdDismissed = false;
  bool flg_LoadOpenAd = false;
  bool flg_showOpenAd = false;
  bool flg_stopSceneWaitCoroutines = false;
};

}  // namespace services
