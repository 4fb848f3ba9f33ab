/*
 * Shows and hides small ad views and runs one full-screen card at a time. Opening the card
 * suspends the game and stores the caller's events; the per-frame update then counts a rewarded
 * card down to its reward, and closing resumes the game and reports whether the reward was
 * reached.
 */
#include "services/providers/local/ad_cards.h"

#include "services/providers/callback.h"

namespace services {
namespace {

constexpr int kRewardFrames = AdCards::kRewardSeconds * kFramesPerSecond;

}  // namespace

void AdCards::ShowView(AdFormats format, Placement placement, Action clicked) {
  Node& view = *views.at(format);
  const Vec2 room = (kScreenSize - view.image().Size()) / 2.f;
  view.At(placement.x * room.x, placement.y * room.y).SetActive(true);
  viewClicks_[format] = std::move(clicked);
}

void AdCards::HideView(AdFormats format) {
  Node& view = *views.at(format);
  // Only a view that was up gets the frame stamp, so hiding one that is already down does not
  // offer it to TakeOverView.
  if (view.IsActive()) viewHiddenOnFrame_[format] = FrameCount();
  view.SetActive(false);
}

bool AdCards::TakeOverView(AdFormats format) {
  const auto hidden = viewHiddenOnFrame_.find(format);
  if (hidden == viewHiddenOnFrame_.end() || hidden->second != FrameCount()) return false;
  viewHiddenOnFrame_.erase(hidden);
  views.at(format)->SetActive(true);
  return true;
}

void AdCards::Click(AdFormats format) { Notify(viewClicks_[format]); }

void AdCards::ClickCard() { Notify(cardEvents_.clicked); }

bool AdCards::OpenCard(AdFormats format, CardEvents events) {
  if (card->IsActive()) return false;
  const bool rewarded =
      format == AdFormats::RewardedVideo || format == AdFormats::RewardedInterestitial;
  cardEvents_ = std::move(events);
  framesToReward_ = rewarded ? kRewardFrames : 0;
  ShowCountdown();
  rewardEarned->SetActive(false);
  card->image().picture = cardPictures.at(format);
  card->SetActive(true);
  SuspendGame(node());
  LogDebug("ad card opened");
  return true;
}

void AdCards::OnUpdate() {
  if (framesToReward_ == 0) return;
  --framesToReward_;
  ShowCountdown();
  if (framesToReward_ > 0) return;
  rewardEarned->SetActive(true);
  Notify(cardEvents_.earned);
}

void AdCards::ShowCountdown() {
  countdown->SetActive(framesToReward_ > 0);
  countdownRing->SetFillAmount(static_cast<float>(framesToReward_) / kRewardFrames);
  // Rounds up, so the figure reaches 0 only with the countdown: at 60 frames a second, 61 frames
  // left would read 2 and 60 would read 1.
  countdownFigure->text =
      std::to_string((framesToReward_ + kFramesPerSecond - 1) / kFramesPerSecond);
}

void AdCards::CloseCard() {
  const bool earned = rewardEarned->IsActive();
  framesToReward_ = 0;
  card->SetActive(false);
  card->image().picture = {};
  ResumeGame();
  LogDebug("ad card closed");
  // The events are emptied before closed runs, so a handler may open the next card without its
  // events being wiped.
  Notify(std::exchange(cardEvents_, {}).closed, earned);
}

}  // namespace services
