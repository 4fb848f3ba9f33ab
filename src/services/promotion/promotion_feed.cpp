/*
 * Reads the promotion feed's XML. Each child of the root is a group: its Bundles entries say which
 * app ids it is switched on for, and its Links hold the apps to promote as Data elements with
 * Image children.
 */
#include "services/promotion/promotion_feed.h"

#include <strings.h>

#include <pugixml.hpp>

#include "platform/http.h"

namespace services {
namespace {

bool SwitchesOn(pugi::xml_node group, std::string_view appId) {
  for (pugi::xml_node bundles : group.children("Bundles")) {
    for (pugi::xml_node entry : bundles.children()) {
      // Case does not matter, so "True" counts; a missing value reads as empty text and leaves the
      // entry off.
      const bool on = strcasecmp(entry.attribute("value").value(), "true") == 0;
      if (on && entry.attribute("id").value() == appId) return true;
    }
  }
  return false;
}

PromotedApp ReadApp(pugi::xml_node data) {
  PromotedApp app{.id = data.attribute("id").value(), .icons = {}};
  for (pugi::xml_node image : data.children("Image")) {
    const char* address = image.attribute("value").value();
    if (platform::IsWebAddress(address)) app.icons.emplace_back(address);
  }
  return app;
}

}  // namespace

std::vector<PromotedApp> ParsePromotionFeed(std::string_view xml, std::string_view appId) {
  pugi::xml_document feed;
  if (!feed.load_buffer(xml.data(), xml.size())) return {};

  pugi::xml_node links;  // The last group that names this app decides.
  for (pugi::xml_node group : feed.document_element().children()) {
    if (SwitchesOn(group, appId)) links = group.child("Links");
  }

  std::vector<PromotedApp> apps;
  // If no group matched, `links` is a null node, which has no children, so the result is empty.
  for (pugi::xml_node data : links.children("Data")) {
    PromotedApp app = ReadApp(data);
    if (!app.id.empty() && app.id != appId && !app.icons.empty()) apps.push_back(std::move(app));
  }
  return apps;
}

}  // namespace services
