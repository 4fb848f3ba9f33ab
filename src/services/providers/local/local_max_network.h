/*
 * Serves the MaxNetwork interface from LocalAds, which is built over the shared Backend. What it
 * remembers is kept per ad format rather than per unit.
 */
#pragma once

#include <map>
#include <set>

#include "services/providers/local/local_ads.h"
#include "services/providers/max_network.h"

namespace services {

class LocalMaxNetwork : public MaxNetwork {
 public:
  explicit LocalMaxNetwork(Backend& backend) : ads_(backend, "max") {}

  void SetSdkKey(const std::string&) override {}  // A secret, so not recorded.
  void SetUserId(const std::string& id) override;
  void SetHasUserConsent(bool consent) override;
  void SetAgeRestrictedUser(bool restricted) override;
  void SetDoNotSell(bool doNotSell) override;
  void Initialize(Action initialized) override;
  void ShowMediationDebugger() override;

  void Listen(AdFormats format, MaxAdEvents events) override;

  void Load(AdFormats format, const std::string& unit) override;
  bool IsReady(AdFormats format, const std::string& unit) const override;
  void Show(AdFormats format, const std::string& unit) override;

  void CreateView(AdFormats format, const std::string& unit, MaxPosition position) override;
  void ShowView(AdFormats format, const std::string& unit) override;
  void DestroyView(AdFormats format, const std::string& unit) override;
  void SetBannerExtra(const std::string& unit, const std::string& key,
                      const std::string& value) override;
  void SetBannerBackground(const std::string& unit, std::uint32_t rgb) override;

 private:
  LocalAds ads_;
  // A map holds one entry per key, so a format has a single set of handlers at a time, whatever
  // its units.
  std::map<AdFormats, MaxAdEvents> listeners_;
  // Holds formats, not units, so two units of one format share an entry.
  std::set<AdFormats> ready_;
  // The pointers are shared, so dropping an entry frees the view only when nobody else still holds
  // it.
  std::map<AdFormats, std::shared_ptr<LocalAds::View>> views_;
};

}  // namespace services
