/*
 * Plays the AdMob side of the placeholder ads by translating its events and positions into those
 * of LocalAds. A successful load yields an ad object that can be shown once, while a view is
 * created first and asks for its content in a separate load. Both refer to the network's LocalAds,
 * so they must not outlive it.
 */
#include "services/providers/local/local_admob_network.h"

#include <utility>

namespace services {
namespace {

AdCards::Placement PlacementOf(AdmobPosition position) {
  // Indexed by the enum's numeric value, so the seven places must keep its order.
  constexpr AdCards::Placement kPlaces[] = {{0, 1},   {0, -1}, {-1, 1}, {1, 1},
                                            {-1, -1}, {1, -1}, {0, 0}};
  return kPlaces[static_cast<int>(position)];
}

Action Paying(const std::function<void(const AdValue&)>& paid) {
  // A micro is a millionth, so this reports 0.0015 dollars. The callback is copied because the
  // action runs after the caller has returned.
  return [paid] { Notify(paid, AdValue{.micros = 1500, .currencyCode = "USD"}); };
}

Action InTurn(const Action& first, const Action& second) {
  return [first, second] {
    Notify(first);
    Notify(second);
  };
}

class LocalAd : public AdmobAd {
 public:
  LocalAd(LocalAds& ads, AdFormats format) : ads_(ads), format_(format) {}

  void Listen(AdmobAdEvents events) override { on_ = std::move(events); }
  bool CanShow() const override { return fresh_; }
  std::string ResponseInfo() const override { return "local placeholder"; }

  void Show(Action rewarded) override {
    // Spends the ad whether or not a card opens: a second call passes false and ends in failed
    // with "The ad is not ready".
    ads_.Show(format_, std::exchange(fresh_, false),
              {.displayed = InTurn(on_.opened, on_.impression),
               .paid = Paying(on_.paid),
               .clicked = on_.clicked,
               .rewarded = std::move(rewarded),
               .hidden = on_.closed,
               .failed = on_.failed});
  }

 private:
  LocalAds& ads_;
  AdFormats format_;
  AdmobAdEvents on_;
  bool fresh_ = true;
};

class LocalView : public AdmobView {
 public:
  LocalView(LocalAds& ads, std::string unit, std::shared_ptr<LocalAds::View> view)
      : ads_(ads), unit_(std::move(unit)), view_(std::move(view)) {}

  void Load(const Extras& extras, AdmobViewEvents on) override {
    for (const auto& [key, value] : extras) ads_.Record("RequestExtra", {{key, value}});
    // A click on a view opens no page here, so opened is followed at once by closed.
    ads_.LoadView(view_, unit_,
                  {.loaded = on.loaded,
                   .paid = Paying(on.paid),
                   .clicked = InTurn(on.opened, on.closed),
                   .failed = on.loadFailed});
  }

 private:
  LocalAds& ads_;
  std::string unit_;
  std::shared_ptr<LocalAds::View> view_;
};

}  // namespace

void LocalAdmobNetwork::RaiseEventsOnMainThread() { ads_.Record("RaiseEventsOnMainThread"); }

void LocalAdmobNetwork::Initialize(Action initialized) { ads_.Initialize(std::move(initialized)); }

void LocalAdmobNetwork::Load(AdFormats format, const std::string& unit, Loaded loaded) {
  ads_.Load(format, unit, [this, format, loaded](const Error& error) {
    // A failure hands over a null ad with the message, a success an ad with an empty message. The
    // callback is called directly, so it must not be empty.
    loaded(error ? nullptr : std::make_shared<LocalAd>(ads_, format), error.value_or(""));
  });
}

std::unique_ptr<AdmobView> LocalAdmobNetwork::CreateView(const std::string& unit, AdSize size,
                                                         AdmobPosition position) {
  const AdFormats format = size == AdSize::MediumRectangle ? AdFormats::MedRect : AdFormats::Banner;
  ads_.Record("CreateView", {{"format", NameOf(format)}, {"adaptive", size == AdSize::Adaptive}});
  return std::make_unique<LocalView>(
      ads_, unit, std::make_shared<LocalAds::View>(format, PlacementOf(position)));
}

std::string LocalAdmobNetwork::SampleUnit(AdFormats format) const {
  return std::string("sample/") + NameOf(format);
}

}  // namespace services
