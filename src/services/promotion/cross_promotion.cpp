/*
 * Downloads a feed of apps, picks one at random, and then fetches one of its icons. OnUpdate polls
 * both downloads and moves the work on: a finished feed leads to a pick, a finished image makes
 * the panel showable. Closing the panel starts the next pick from the list already held.
 */
#include "services/promotion/cross_promotion.h"

#include "services/links.h"
#include "services/providers/config.h"

namespace services {
namespace {

using platform::HttpRequest;

constexpr std::size_t kMaxFeedBytes = 256 * 1024;
constexpr std::size_t kMaxImageBytes = 2 * 1024 * 1024;
constexpr float kPanelDelay = 2;

// What was downloaded, in the one frame in which the request ends well.
std::optional<std::string> TakeBody(std::unique_ptr<HttpRequest>& request) {
  // Emptying the pointer makes a finished request count once, and a failed one too, so it is
  // neither polled nor logged again on later frames.
  if (!request || !request->Poll()) return std::nullopt;
  platform::HttpResponse response = *std::exchange(request, nullptr)->Poll();
  if (response.Ok()) return std::move(response.body);
  LogDebug("A promotion download failed: {}", response.error);
  return std::nullopt;
}

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  // `choices` must not be empty. Callers check this first, except for an app's icons, which the
  // feed parser guarantees.
  return choices[RandomInt(0, static_cast<int>(choices.size()))];
}

}  // namespace

void CrossPromotion::OnCreate() {
  // The first instance stays and persists; a later one removes itself.
  if (_instance) {
    SetEnabled(false);
    return Destroy();
  }
  _instance = this;
  node().Persist(layer);
}

void CrossPromotion::StartPromotion() {
  if (std::exchange(ISFIRSTTIME, false)) {
    LoadXML();
  } else {
    LoadRandomPromo();
  }
}

void CrossPromotion::LoadXML() {
  if (url.empty()) return;
  feedRequest_ = std::make_unique<HttpRequest>(
      url, platform::HttpOptions{.maxBytes = kMaxFeedBytes, .postEmptyForm = true});
}

void CrossPromotion::OnUpdate() {
  if (const auto feed = TakeBody(feedRequest_)) {
    links = ParsePromotionFeed(*feed, Configuration().appId);
    LoadRandomPromo();
  }
  if (auto image = TakeBody(imageRequest_)) {
    imgSprite->picture = Picture::FromFileBytes(std::move(*image));
    ISIMAGELOADED = static_cast<bool>(imgSprite->picture);
  }
}

void CrossPromotion::LoadRandomPromo() {
  // Cleared before the new pick, so the panel cannot open with the previous icon over the new
  // link.
  ISIMAGELOADED = false;
  if (links.empty()) return;
  const PromotedApp& app = AnyOf(links);
  const std::string details = AddressOf(Link::StoreDetails);
  promoLink = details.empty() ? "" : details + platform::PercentEncode(app.id);
  DownloadImage(AnyOf(app.icons));
}

// This drops a download that is still under way, so icon and link always belong together.
void CrossPromotion::DownloadImage(const std::string& address) {
  imageRequest_ =
      std::make_unique<HttpRequest>(address, platform::HttpOptions{.maxBytes = kMaxImageBytes});
}

bool CrossPromotion::ShowPanel() {
  if (!ISIMAGELOADED) return false;
  LogDebug("yes");
  StartRoutine(&CrossPromotion::ShowPromotionalAds);
  return true;
}

Routine CrossPromotion::ShowPromotionalAds() {
  co_await Seconds(kPanelDelay);
  // Checked again because a new pick during the delay may have cleared the flag while its icon is
  // still loading.
  if (ISIMAGELOADED) PromotionObj->SetActive(true);
}

void CrossPromotion::OpenLink() {
  OpenUrl(promoLink);
  ClosePanel();
}

void CrossPromotion::ClosePanel() {
  PromotionObj->SetActive(false);
  StartPromotion();
}

void CrossPromotionManager::OnStart() {
  if (!icons.empty()) AnyOf(icons)->SetActive(true);
}

}  // namespace services
