/*
 * Implements AdmobNetwork through one LocalAds, which journals under the name "admob" and
 * remembers whether initialization was answered. It holds the backend by reference, so the backend
 * must outlive this network.
 */
#pragma once

#include "services/providers/admob_network.h"
#include "services/providers/local/local_ads.h"

namespace services {

class LocalAdmobNetwork : public AdmobNetwork {
 public:
  explicit LocalAdmobNetwork(Backend& backend) : ads_(backend, "admob") {}

  void RaiseEventsOnMainThread() override;
  void Initialize(Action initialized) override;
  void Load(AdFormats format, const std::string& unit, Loaded loaded) override;
  std::unique_ptr<AdmobView> CreateView(const std::string& unit, AdSize size,
                                        AdmobPosition position) override;
  std::string SampleUnit(AdFormats format) const override;

 private:
  LocalAds ads_;
};

}  // namespace services
