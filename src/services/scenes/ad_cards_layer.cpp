/*
 * Builds the canvas on which ads are drawn and hands its nodes to an AdCards component. The two
 * views, the backdrop and the full-screen card all start hidden, and clicks on the views and the
 * card go to AdCards.
 */
#include "kit/kit.h"
#include "services/providers/local/ad_cards.h"
#include "services/scenes/overlays.h"
#include "services/tallyvane.h"

namespace services {
namespace {

// Shared by the countdown, the reward badge and the close button, which keeps them in one row.
constexpr float kTopBandY = 568;

void View(Node& canvas, AdCards& cards, AdFormats format, std::string name,
          const Picture& picture) {
  Node& view = canvas.Sprite(std::move(name), picture).Hidden();
  // The format is bound to the handler, so one Click method can tell the views apart.
  view.Pointer().onClick.Add(cards, &AdCards::Click, format);
  cards.views[format] = view;
}

void FullScreenCard(Node& canvas, AdCards& cards) {
  // One card serves every full-screen format, so it starts without a picture. The table below has
  // one per format, and both rewarded formats use the same.
  Node& card = canvas.Sprite("AdCard", Picture()).Hidden();
  card.Pointer().onClick.Add(cards, &AdCards::ClickCard);
  cards.card = card;
  cards.cardPictures = {{AdFormats::OpenAd, "services/app_open"},
                        {AdFormats::Interestitial, "services/interstitial"},
                        {AdFormats::RewardedVideo, "services/rewarded"},
                        {AdFormats::RewardedInterestitial, "services/rewarded"}};

  Node& countdown = card.Sprite("AdCountdown", "services/countdown_dial").At(-278, kTopBandY);
  cards.countdown = countdown;
  cards.countdownRing = countdown.Sprite("Ring", "services/countdown_ring").image();
  cards.countdownRing->fill = Fill::Clockwise;
  cards.countdownFigure = kit::TextOf(kit::Figures(countdown, "", 54, kit::kWhite));
  // Placed exactly where the countdown is, so the two are meant to be seen one at a time.
  cards.rewardEarned = card.Sprite("AdRewardEarned", "services/reward_earned").At(-278, kTopBandY);

  Node& close =
      kit::RoundButton(card, "AdClose", kit::icon::kCross, kit::Hue::Red).At(278, kTopBandY);
  kit::OnClick(close).Add(cards, &AdCards::CloseCard);
}

}  // namespace

void BuildAdCards(Scene& scene, Tallyvane& facade) {
  Node& canvas = scene.Canvas(kScreenSize, "AdCards");
  // Persisting keeps the canvas when the scene that built it goes away.
  canvas.Persist(kAdLayer);
  auto& cards = canvas.Add<AdCards>();

  View(canvas, cards, AdFormats::Banner, "AdBanner", "services/banner");
  View(canvas, cards, AdFormats::MedRect, "AdMediumRectangle", "services/medium_rectangle");
  // Belongs to the facade rather than to AdCards, though it is on the same canvas.
  facade.OpenAdBG = canvas.Sprite("OpenAdBG", "services/open_ad_backdrop").Hidden();
  facade.OpenAdBG->Pointer();
  FullScreenCard(canvas, cards);
}

}  // namespace services
