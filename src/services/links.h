#pragma once

#include <string>

#include "engine/engine.h"

namespace services {

enum class Link {
  MoreGames,
  StorePage,
  PrivacyPolicy,
  StoreDetails,  // An app's id is appended to it.
  FirstSocialApp,
  FirstSocialPage,
  SecondSocialApp,
  SecondSocialPage,
};

// From services.json; empty when it is not set.
std::string AddressOf(Link link);
// Does nothing when the link is not set.
void OpenLink(Link link);

// For buttons that lead to the game's store page or its social pages.
class Rate : public Component {
 public:
  void OpenAppPage() { OpenLink(Link::StorePage); }
};

// Nothing tells whether an app took its link, so the web page follows it in every case.
class SocialMedia : public Component {
 public:
  void OpenFacebookPage();
  void OpenTwitterPage();
};

}  // namespace services
