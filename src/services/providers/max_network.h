#pragma once

#include <functional>
#include <string>

#include "services/providers/ad_types.h"
#include "services/providers/callback.h"

namespace services {

struct MaxAdEvents {
  Action loaded = {};
  std::function<void(const std::string& message)> loadFailed = {};
  std::function<void(const MaxAdInfo&)> displayed = {};
  std::function<void(const std::string& message)> displayFailed = {};
  std::function<void(const MaxAdInfo&)> paid = {};
  std::function<void(const MaxAdInfo&)> clicked = {};
  Action rewarded = {};
  Action hidden = {};
};

// The Max network keeps its ads itself: they are named by unit, and a format has one listener.
class MaxNetwork {
 public:
  virtual ~MaxNetwork() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetAgeRestrictedUser(bool restricted) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void Initialize(Action initialized) = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void Listen(AdFormats format, MaxAdEvents events) = 0;

  // Full-screen formats.
  virtual void Load(AdFormats format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormats format, const std::string& unit) const = 0;
  virtual void Show(AdFormats format, const std::string& unit) = 0;

  // The banner and the medium rectangle. Creating a view replaces the one before it.
  virtual void CreateView(AdFormats format, const std::string& unit, MaxPosition position) = 0;
  virtual void ShowView(AdFormats format, const std::string& unit) = 0;
  virtual void DestroyView(AdFormats format, const std::string& unit) = 0;
  virtual void SetBannerExtra(const std::string& unit, const std::string& key,
                              const std::string& value) = 0;
  virtual void SetBannerBackground(const std::string& unit, std::uint32_t rgb) = 0;
};

}  // namespace services
