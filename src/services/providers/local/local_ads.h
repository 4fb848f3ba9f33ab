#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/providers/ad_types.h"
#include "services/providers/local/ad_cards.h"
#include "services/providers/local/backend.h"

namespace services {

// The life of a placeholder ad, which is the same on both local networks.
class LocalAds {
 public:
  using Failure = std::function<void(const std::string& message)>;

  struct ShowEvents {
    Action displayed, paid, clicked, rewarded, hidden;
    Failure failed;
  };

  struct ViewEvents {
    Action loaded, paid, clicked;
    Failure failed;
  };

  // A banner or medium rectangle, on screen from its load until it is destroyed. One that begins to
  // load in the frame that another of its format was hidden keeps that one up until it loads.
  class View {
   public:
    View(AdFormats format, AdCards::Placement placement) : format(format), placement(placement) {}
    ~View() { Hide(); }
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    void Show(Action clicked);
    void Hide();

    const AdFormats format;
    AdCards::Placement placement;

   private:
    friend class LocalAds;
    Ref<AdCards> shownOn_;
  };

  // `network` names the entries of the journal.
  LocalAds(Backend& backend, std::string network)
      : backend_(backend), network_(std::move(network)) {}

  void Record(std::string call, Parameters parameters = {});
  void Initialize(Action initialized);
  void Load(AdFormats format, const std::string& unit, Completion done);
  // Ends in `hidden` or in `failed`.
  void Show(AdFormats format, bool loaded, ShowEvents events);
  // A view that is destroyed first hears nothing.
  void LoadView(const std::shared_ptr<View>& view, const std::string& unit, ViewEvents events);

 private:
  AdOutcome OutcomeOf(AdFormats format) const;
  bool OpenCard(AdFormats format, const ShowEvents& events);

  Backend& backend_;
  std::string network_;
  bool initialized_ = false;
};

}  // namespace services
