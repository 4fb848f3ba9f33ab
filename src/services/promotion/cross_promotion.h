#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/http.h"
#include "services/promotion/promotion_feed.h"

namespace services {

// Promotes another app of the same publisher, picked from a feed that is fetched once a run.
class CrossPromotion : public Component {
 public:
  static CrossPromotion* Instance() { return _instance.get(); }

  // Fetches the feed the first time; after that it picks a new app.
  void StartPromotion();
  // True when there is something to show; the panel then opens 2 s later.
  bool ShowPanel();
  void OpenLink();
  void ClosePanel();
  bool IsDownloading() const { return feedRequest_ || imageRequest_; }

  Ref<Image> imgSprite;
  Ref<Node> PromotionObj;
  std::string url;
  int layer = 0;

 private:
  void OnCreate() override;
  void OnStart() override { StartPromotion(); }
  void OnUpdate() override;
  void LoadXML();
  void LoadRandomPromo();
  void DownloadImage(const std::string& address);
  Routine ShowPromotionalAds();

  static inline Ref<CrossPromotion> _instance;

  bool ISFIRSTTIME = true;
  bool ISIMAGELOADED = false;
  std::vector<PromotedApp> links;  // Empty while promotion is off.
  std::string promoLink;
  std::unique_ptr<platform::HttpRequest> feedRequest_;
  std::unique_ptr<platform::HttpRequest> imageRequest_;
};

// The simple kind: shows one of the icons that the scene holds.
class CrossPromotionManager : public Component {
 public:
  void IconClick(const std::string& link) { OpenUrl(link); }

  std::vector<Ref<Node>> icons;

 private:
  void OnStart() override;
};

// Marks a promotion icon.
class CrossPromoScript : public Component {};

}  // namespace services
