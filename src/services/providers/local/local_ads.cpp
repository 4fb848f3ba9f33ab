/*
 * Simulates loading and showing ads by posting results to the backend, with the outcome configured
 * for the format. Load can succeed only after the answer to Initialize has arrived; Show opens a
 * full-screen card, and LoadView puts a view up when its load is answered. Posted actions hold a
 * pointer to this object, so it must live until they have run.
 */
#include "services/providers/local/local_ads.h"

namespace services {
namespace {

constexpr float kLateRewardSeconds = 0.5f;

}  // namespace

void LocalAds::View::Show(Action clicked) {
  shownOn_ = AdCards::Instance();
  if (shownOn_) shownOn_->ShowView(format, placement, std::move(clicked));
}

void LocalAds::View::Hide() {
  if (shownOn_) shownOn_->HideView(format);
  // Forgetting the cards keeps a second Hide, such as the destructor's after a failed load, from
  // taking down another view of the format that has gone up since.
  shownOn_ = {};
}

void LocalAds::Record(std::string call, Parameters parameters) {
  backend_.journal.Record(network_, {std::move(call), std::move(parameters)});
}

void LocalAds::Initialize(Action initialized) {
  Record("Initialize");
  backend_.Answer([this, initialized] {
    initialized_ = true;
    Notify(initialized);
  });
}

void LocalAds::Load(AdFormats format, const std::string& unit, Completion done) {
  Record("Load", {{"format", NameOf(format)}, {"unit", unit}});
  if (!initialized_) return backend_.Post([done] { done("Not initialized"); });

  const AdOutcome outcome = OutcomeOf(format);
  // Drops the callback, so the caller hears nothing at all. DisplayFails and LateReward count as
  // loaded here and matter only in OpenCard.
  if (outcome == AdOutcome::NoAnswer) return;
  const Error error = outcome == AdOutcome::NoFill ? Error("No fill") : Error();
  backend_.Post([done, error] { done(error); }, backend_.config.adLoadDelay);
}

void LocalAds::Show(AdFormats format, bool loaded, ShowEvents events) {
  backend_.Post([this, format, loaded, events] {
    if (!loaded) return Notify(events.failed, "The ad is not ready");
    if (!OpenCard(format, events)) return Notify(events.failed, "The ad could not be displayed");
    Notify(events.displayed);
    Notify(events.paid);
  });
}

bool LocalAds::OpenCard(AdFormats format, const ShowEvents& events) {
  AdCards* cards = AdCards::Instance();
  const AdOutcome outcome = OutcomeOf(format);
  if (!cards || outcome == AdOutcome::DisplayFails) return false;

  const bool late = outcome == AdOutcome::LateReward;
  const auto closed = [this, events, late](bool earned) {
    Notify(events.hidden);
    // With LateReward the card gets no earned action; the reward follows 0.5 seconds after hidden,
    // and only if the countdown had finished.
    if (earned && late) backend_.Post(events.rewarded, kLateRewardSeconds);
  };
  return cards->OpenCard(
      format,
      {.clicked = events.clicked, .earned = late ? Action() : events.rewarded, .closed = closed});
}

void LocalAds::LoadView(const std::shared_ptr<View>& view, const std::string& unit,
                        ViewEvents events) {
  AdCards* cards = AdCards::Instance();
  // Must happen during the call: the cards offer a hidden view only in the frame it was hidden,
  // and the load is answered later.
  if (!view->shownOn_ && cards && cards->TakeOverView(view->format)) view->shownOn_ = cards;
  Load(view->format, unit, [weak = std::weak_ptr(view), events](const Error& error) {
    const std::shared_ptr<View> loaded = weak.lock();
    if (!loaded) return;
    if (error) {
      loaded->Hide();
      return Notify(events.failed, *error);
    }
    loaded->Show(events.clicked);
    Notify(events.loaded);
    Notify(events.paid);
  });
}

AdOutcome LocalAds::OutcomeOf(AdFormats format) const {
  const auto listed = backend_.config.ads.find(format);
  return listed == backend_.config.ads.end() ? AdOutcome::Fill : listed->second;
}

}  // namespace services
