#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

struct PromotedApp {
  std::string id;
  std::vector<std::string> icons;  // Web addresses; never empty.

  bool operator==(const PromotedApp&) const = default;
};

// The apps that the feed asks `appId` to promote. None when the feed is malformed or does not
// switch this app on. The app itself, and any without a usable icon, are left out.
std::vector<PromotedApp> ParsePromotionFeed(std::string_view xml, std::string_view appId);

}  // namespace services
