/*
 * Carries an ad through load, show, close and reload on either of two networks. The Max network
 * gets one set of listeners in OnStart, while each Admob ad gets its own in OnAdmobLoaded; both
 * sets lead to the same OnDisplayFailed and OnClosed. UsesAdmob is asked again at each step, so a
 * switch by the remote values takes effect from the next call.
 */
#include "services/ads/two_network_ads.h"

#include "services/ads/ad_reports.h"
#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {

// Listens whichever network is chosen now, since the remote values may yet choose the Max network.
void TwoNetworkAds::OnStart() {
  const auto displayed = [this](const MaxAdInfo& info) {
    Note(&LogLines::displayed);
    OnDisplayed(info.adUnitIdentifier, info.networkName);
  };
  Outside().max.Listen(format_,
                       {.loaded = WhileAlive(this, [this] { Note(&LogLines::loaded); }),
                        .loadFailed = WhileAlive(this, &TwoNetworkAds::OnMaxLoadFailed),
                        .displayed = WhileAlive(this, displayed),
                        .displayFailed = WhileAlive(this, &TwoNetworkAds::OnDisplayFailed),
                        .paid = WhileAlive(this, std::bind_front(ReportMaxPaid, format_)),
                        .clicked = WhileAlive(this, std::bind_front(ReportMaxClick, format_)),
                        .rewarded = WhileAlive(this, &TwoNetworkAds::OnRewarded),
                        .hidden = WhileAlive(this, &TwoNetworkAds::OnClosed)});
}

void TwoNetworkAds::OnUpdate() {
  if (std::exchange(admobAdClosed_, false)) OnFinished();
}

void TwoNetworkAds::RequestFromMax() { Outside().max.Load(format_, Facade().MaxUnit(format_)); }

void TwoNetworkAds::OnMaxLoadFailed(const std::string& message) {
  Note(&LogLines::loadFailed, message);
  // The retry goes through the subclass's Load and not straight to Max, so it can follow a network
  // switch made during the wait.
  CallAfter(retries_.NextDelay(), &TwoNetworkAds::Load);
}

void TwoNetworkAds::RequestFromAdmob() {
  // The old ad goes first, so on Admob IsReady is false until a new one arrives, and stays false
  // if this load fails.
  admobAd_.reset();
  Outside().admob.Load(format_, Facade().AdmobUnit(format_),
                       WhileAlive(this, &TwoNetworkAds::OnAdmobLoaded));
}

void TwoNetworkAds::OnAdmobLoaded(const std::shared_ptr<AdmobAd>& ad, const std::string& error) {
  Note(&LogLines::answered);
  if (!ad) return Note(&LogLines::loadFailed, error);
  admobAd_ = ad;
  Note(&LogLines::loaded);

  const auto opened = [this] {
    Note(&LogLines::displayed);
    OnDisplayed("DefaultAdmobRVID", "Admob");
  };
  const auto clicked = [this] {
    Note(&LogLines::clicked);
    ReportAdmobClick(format_);
  };
  ad->Listen({.opened = WhileAlive(this, opened),
              .impression = WhileAlive(this, [this] { Note(&LogLines::impression); }),
              .paid = WhileAlive(this, std::bind_front(ReportAdmobPaid, format_)),
              .clicked = WhileAlive(this, clicked),
              .closed = WhileAlive(this, &TwoNetworkAds::OnClosed),
              .failed = WhileAlive(this, &TwoNetworkAds::OnDisplayFailed)});
}

bool TwoNetworkAds::IsReady() const {
  if (UsesAdmob()) return admobAd_ && admobAd_->CanShow();
  return Outside().max.IsReady(format_, Facade().MaxUnit(format_));
}

bool TwoNetworkAds::IsReadyElseLoad() {
  if (IsReady()) return true;
  Load();
  return false;
}

// Needs a ready ad, since admobAd_ is used without a check; callers test IsReady first. Open ads
// are paused before either network shows, and OnDisplayFailed or OnClosed ends the pause.
void TwoNetworkAds::Show() {
  Facade().pauseOpenAdsTemporarily();
  if (UsesAdmob()) {
    admobAd_->Show(WhileAlive(this, &TwoNetworkAds::OnRewarded));
  } else {
    Outside().max.Show(format_, Facade().MaxUnit(format_));
  }
}

void TwoNetworkAds::OnDisplayFailed(const std::string& message) {
  Note(&LogLines::displayFailed, message);
  Facade().enableOpenAdsWhichWereTemporarilyPaused();
}

void TwoNetworkAds::OnClosed() {
  Note(&LogLines::closed);
  Facade().MarkAdShownNow();
  Load();
  Facade().AdShowingAtTheMoment = false;
  // On Admob a reward reported after the close but before the next update is still seen by
  // OnFinished; on Max it must have come before the close.
  if (UsesAdmob()) {
    admobAdClosed_ = true;
  } else {
    OnFinished();
  }
  Facade().enableOpenAdsWhichWereTemporarilyPaused();
}

void TwoNetworkAds::Note(std::string_view LogLines::*line, std::string_view message) const {
  // Where a line has no {}, as in the rewarded video's Max failure line, the message is left out,
  // since fmt ignores an argument that the text does not use.
  const std::string_view text = (UsesAdmob() ? admobLines_ : maxLines_).*line;
  if (!text.empty()) AdLog(fmt::runtime(text), message);
}

}  // namespace services
