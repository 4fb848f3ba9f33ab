/*
 * Plays the MAX side of the placeholder ads, keeping listeners, readiness and views by format
 * rather than by unit. Settings are only journaled. A full-screen ad goes from Load, which marks
 * the format ready, to Show, which uses that up; a view is created, then loaded by ShowView, and
 * leaves the screen when it is destroyed.
 */
#include "services/providers/local/local_max_network.h"

namespace services {
namespace {

AdCards::Placement PlacementOf(MaxPosition position) {
  // Nine places in the order of the enum, whose numeric value is the index.
  constexpr AdCards::Placement kPlaces[] = {{-1, 1}, {0, 1},   {1, 1},  {0, 0}, {-1, 0},
                                            {1, 0},  {-1, -1}, {0, -1}, {1, -1}};
  return kPlaces[static_cast<int>(position)];
}

// The event, told about the placeholder ad of that unit.
Action About(const std::function<void(const MaxAdInfo&)>& event, AdFormats format,
             const std::string& unit) {
  const MaxAdInfo info = {.networkName = "Local",
                          .adUnitIdentifier = unit,
                          .adFormat = NameOf(format),
                          .revenue = 0.002};
  return [event, info] { Notify(event, info); };
}

}  // namespace

void LocalMaxNetwork::SetUserId(const std::string& id) {
  ads_.Record("SetUserId", {{"value", id}});
}
void LocalMaxNetwork::SetHasUserConsent(bool consent) {
  ads_.Record("SetHasUserConsent", {{"value", consent}});
}
void LocalMaxNetwork::SetAgeRestrictedUser(bool restricted) {
  ads_.Record("SetAgeRestrictedUser", {{"value", restricted}});
}
void LocalMaxNetwork::SetDoNotSell(bool doNotSell) {
  ads_.Record("SetDoNotSell", {{"value", doNotSell}});
}
void LocalMaxNetwork::Initialize(Action initialized) { ads_.Initialize(std::move(initialized)); }
void LocalMaxNetwork::ShowMediationDebugger() { ads_.Record("ShowMediationDebugger"); }

void LocalMaxNetwork::Listen(AdFormats format, MaxAdEvents events) {
  listeners_[format] = std::move(events);
}

void LocalMaxNetwork::Load(AdFormats format, const std::string& unit) {
  ads_.Load(format, unit, [this, format](const Error& error) {
    // The listeners are looked up when the answer arrives, so a Listen made meanwhile takes
    // effect. Readiness is set before loaded is told, which lets that handler call Show at once.
    if (error) return Notify(listeners_[format].loadFailed, *error);
    ready_.insert(format);
    Notify(listeners_[format].loaded);
  });
}

bool LocalMaxNetwork::IsReady(AdFormats format, const std::string&) const {
  return ready_.contains(format);
}

void LocalMaxNetwork::Show(AdFormats format, const std::string& unit) {
  const MaxAdEvents& on = listeners_[format];
  // Erasing uses the ad up even if its card then fails to open. Show without a finished load
  // passes false and is answered through displayFailed.
  const bool loaded = ready_.erase(format) > 0;
  ads_.Show(format, loaded,
            {.displayed = About(on.displayed, format, unit),
             .paid = About(on.paid, format, unit),
             .clicked = About(on.clicked, format, unit),
             .rewarded = on.rewarded,
             .hidden = on.hidden,
             .failed = on.displayFailed});
}

void LocalMaxNetwork::CreateView(AdFormats format, const std::string&, MaxPosition position) {
  // A card that is already up stays until the new one has loaded, so that it does not blink.
  std::shared_ptr<LocalAds::View>& view = views_[format];
  if (!view) view = std::make_shared<LocalAds::View>(format, PlacementOf(position));
  // A view already on screen keeps its old place until its next load puts it up again.
  view->placement = PlacementOf(position);
}

void LocalMaxNetwork::ShowView(AdFormats format, const std::string& unit) {
  if (!views_.contains(format)) return;
  const MaxAdEvents& on = listeners_[format];
  ads_.LoadView(views_[format], unit,
                {.loaded = on.loaded,
                 .paid = About(on.paid, format, unit),
                 .clicked = About(on.clicked, format, unit),
                 .failed = on.loadFailed});
}

// Dropping the reference hides the view and silences a load under way. Creating and showing the
// format again in the same frame takes the hidden view over, so nothing blinks.
void LocalMaxNetwork::DestroyView(AdFormats format, const std::string&) { views_.erase(format); }

void LocalMaxNetwork::SetBannerExtra(const std::string&, const std::string& key,
                                     const std::string& value) {
  ads_.Record("SetBannerExtra", {{key, value}});
}

void LocalMaxNetwork::SetBannerBackground(const std::string&, std::uint32_t rgb) {
  ads_.Record("SetBannerBackground", {{"rgb", std::int64_t{rgb}}});
}

}  // namespace services
