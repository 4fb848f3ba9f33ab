#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/providers/ad_types.h"
#include "services/providers/callback.h"

namespace services {

struct AdmobAdEvents {
  Action opened = {};
  Action impression = {};
  std::function<void(const AdValue&)> paid = {};
  Action clicked = {};
  Action closed = {};
  std::function<void(const std::string& message)> failed = {};
};

// One loaded full-screen ad, good for one show. Letting go of it destroys it.
class AdmobAd {
 public:
  virtual ~AdmobAd() = default;

  virtual void Listen(AdmobAdEvents events) = 0;
  virtual bool CanShow() const = 0;
  virtual void Show(Action rewarded) = 0;
  virtual std::string ResponseInfo() const = 0;
};

struct AdmobViewEvents {
  Action loaded = {};
  std::function<void(const std::string& message)> loadFailed = {};
  std::function<void(const AdValue&)> paid = {};
  Action opened = {};  // The view was clicked and its page covers the game.
  Action closed = {};
};

// A banner or medium rectangle. It appears when it has loaded; destroying it ends its events.
class AdmobView {
 public:
  using Extras = std::map<std::string, std::string>;

  virtual ~AdmobView() = default;
  virtual void Load(const Extras& extras, AdmobViewEvents events) = 0;
};

// The Admob network hands out an object for each ad.
class AdmobNetwork {
 public:
  // Gets the ad, or no ad and the reason.
  using Loaded = std::function<void(std::shared_ptr<AdmobAd>, const std::string& error)>;

  virtual ~AdmobNetwork() = default;

  virtual void RaiseEventsOnMainThread() = 0;
  virtual void Initialize(Action initialized) = 0;
  virtual void Load(AdFormats format, const std::string& unit, Loaded loaded) = 0;
  virtual std::unique_ptr<AdmobView> CreateView(const std::string& unit, AdSize size,
                                                AdmobPosition position) = 0;
  // The unit that serves sample ads, for test mode.
  virtual std::string SampleUnit(AdFormats format) const = 0;
};

}  // namespace services
