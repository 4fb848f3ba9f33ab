#pragma once

#include <memory>

#include "services/ads/retry_schedule.h"
#include "services/component_helpers.h"
#include "services/providers/admob_network.h"

namespace services {

// What interstitials and rewarded videos share: one ad kept ready on the network that a remote
// switch chooses, reloaded after every close. Only the Max network's failed loads are retried.
class TwoNetworkAds : public Component {
 protected:
  // An empty line is not written. The failure lines may hold {} for the network's message.
  struct LogLines {
    std::string_view answered = {}, loaded = {}, loadFailed = {}, displayed = {}, impression = {},
                     clicked = {}, displayFailed = {}, closed = {};
  };

  TwoNetworkAds(AdFormats format, const LogLines& max, const LogLines& admob)
      : format_(format), maxLines_(max), admobLines_(admob) {}

  virtual bool UsesAdmob() const = 0;
  virtual void Load() = 0;
  // At once on the Max network, and at the next update on the Admob network.
  virtual void OnFinished() = 0;
  virtual void OnRewarded() {}
  virtual void OnDisplayed(std::string_view /*adId*/, std::string_view /*provider*/) {}

  void RequestFromMax();
  void RequestFromAdmob();
  bool IsReady() const;
  bool IsReadyElseLoad();
  void Show();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnMaxLoadFailed(const std::string& message);
  void OnAdmobLoaded(const std::shared_ptr<AdmobAd>& ad, const std::string& error);
  void OnDisplayFailed(const std::string& message);
  void OnClosed();
  void Note(std::string_view LogLines::*line, std::string_view message = {}) const;

  AdFormats format_;
  const LogLines& maxLines_;
  const LogLines& admobLines_;
  std::shared_ptr<AdmobAd> admobAd_;
  RetrySchedule retries_;
  bool admobAdClosed_ = false;
};

}  // namespace services
