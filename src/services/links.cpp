/*
 * Looks up the game's outside addresses in the configuration by a Link value and opens them.
 */
#include "services/links.h"

#include "services/providers/config.h"

namespace services {

std::string AddressOf(Link link) {
  // Indexed by the numeric value of Link, so the order must match that enum; each string is the
  // key looked up in the configured links.
  constexpr const char* kNames[] = {"moreGames",       "storePage",       "privacyPolicy",
                                    "storeDetails",    "firstSocialApp",  "firstSocialPage",
                                    "secondSocialApp", "secondSocialPage"};
  const auto& links = Configuration().links;
  const auto found = links.find(kNames[static_cast<int>(link)]);
  return found == links.end() ? "" : found->second;
}

void OpenLink(Link link) { OpenUrl(AddressOf(link)); }

void SocialMedia::OpenFacebookPage() {
  OpenLink(Link::FirstSocialApp);
  OpenLink(Link::FirstSocialPage);
}

void SocialMedia::OpenTwitterPage() {
  OpenLink(Link::SecondSocialApp);
  OpenLink(Link::SecondSocialPage);
}

}  // namespace services
