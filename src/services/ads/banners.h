#pragma once

#include <memory>

#include "services/component_helpers.h"
#include "services/providers/admob_network.h"

namespace services {

// What both networks do with the banner and the medium rectangle (the "big banner").
class BannerManager : public Component {
 public:
  void hideBanner() { Hide(AdFormats::Banner); }
  void hideBigBanner() { Hide(AdFormats::MedRect); }

 protected:
  // False when there was nothing to destroy.
  virtual bool DestroyView(AdFormats format) = 0;

  // False when a hide call overtook the load, which takes the view down again.
  bool OnLoaded(AdFormats format);

 private:
  void Hide(AdFormats format);
};

class AdmobBanners : public BannerManager, public OneOf<AdmobBanners> {
 public:
  void ShowBanner(AdSize adSize, AdmobPosition bannerPosition, bool CanBannerBeCollapseAble,
                  bool CanBannerBeAdaptive);
  void showBigBanner(AdmobPosition bigBannerPosition);

  AdSize CurrentSimpleBannerSize = AdSize::Banner;
  AdmobPosition CurrentSimpleBannerPosition = AdmobPosition::Top;
  AdmobPosition CurrentBigBannerPosition = AdmobPosition::BottomLeft;

 private:
  bool DestroyView(AdFormats format) override;
  void Replace(AdFormats format, AdSize size, AdmobPosition position,
               const AdmobView::Extras& extras);
  AdmobViewEvents EventsFor(AdFormats format);
  std::unique_ptr<AdmobView>& ViewOf(AdFormats format);

  std::unique_ptr<AdmobView> SimplebannerView;
  std::unique_ptr<AdmobView> BigBannerView;
};

class MaxBanners : public BannerManager, public OneOf<MaxBanners> {
 public:
  // Before the facade is initialised the request is kept for it.
  void ShowBanner(MaxPosition bannerPosition, bool canBannerBeAdaptive);
  void showBigBanner(MaxPosition bigBannerPosition);

  MaxPosition CurrentSimpleBannerPosition = MaxPosition::TopCenter;
  MaxPosition CurrentBigBannerPosition = MaxPosition::BottomLeft;

 private:
  void OnStart() override;
  bool DestroyView(AdFormats format) override;
  void Listen(AdFormats format);
};

}  // namespace services
