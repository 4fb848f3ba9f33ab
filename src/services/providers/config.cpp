/*
 * Turns a JSON file into a ServicesConfig. LoadConfig parses the text and hands the object to
 * Parse, which starts from the defaults and overwrites only the entries it finds. Words are looked
 * up in fixed tables, and a word or value that does not fit is thrown as BadEntry. LoadConfig
 * catches that, so one bad entry discards the whole file rather than leaving a half-filled result.
 * Unknown top-level names are ignored.
 */
#include "services/providers/config.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/engine.h"

namespace services {
namespace {

using Json = nlohmann::json;

// Its message names the entry but never quotes a value, which might be a key.
struct BadEntry : std::runtime_error {
  explicit BadEntry(const std::string& key)
      : runtime_error("the entry \"" + key + "\" is not understood") {}
};

template <class T>
using Words = std::initializer_list<std::pair<const char*, T>>;

// Also the list that SetAllAds walks, so a format left out here could neither be named in the file
// nor be set with the others.
const Words<AdFormats> kFormats = {{"banner", AdFormats::Banner},
                                   {"mediumRectangle", AdFormats::MedRect},
                                   {"appOpen", AdFormats::OpenAd},
                                   {"interstitial", AdFormats::Interestitial},
                                   {"rewarded", AdFormats::RewardedVideo},
                                   {"rewardedInterstitial", AdFormats::RewardedInterestitial}};
const Words<AdOutcome> kAdOutcomes = {{"fill", AdOutcome::Fill},
                                      {"noFill", AdOutcome::NoFill},
                                      {"noAnswer", AdOutcome::NoAnswer},
                                      {"displayFails", AdOutcome::DisplayFails},
                                      {"lateReward", AdOutcome::LateReward}};
const Words<ConsentOutcome> kConsentOutcomes = {{"given", ConsentOutcome::Given},
                                                {"refused", ConsentOutcome::Refused},
                                                {"updateFails", ConsentOutcome::UpdateFails},
                                                {"formFails", ConsentOutcome::FormFails}};
const Words<Orientation> kOrientations = {{"portrait", Orientation::Portrait},
                                          {"portraitUpsideDown", Orientation::PortraitUpsideDown},
                                          {"landscapeLeft", Orientation::LandscapeLeft},
                                          {"landscapeRight", Orientation::LandscapeRight}};
const Words<Outcome> kOutcomes = {{"ok", Outcome::Ok}, {"fails", Outcome::Fails}};

// Compares as JSON, so a number, a boolean or null matches no text and ends in BadEntry, just as a
// misspelt word does. The match is exact: "nofill" is not "noFill".
template <class T>
T Meaning(const Json& word, Words<T> words, const std::string& key) {
  for (const auto& [text, meaning] : words) {
    if (word == text) return meaning;
  }
  throw BadEntry(key);
}

template <class T>
T As(const Json& value, const std::string& key) {
  try {
    return value.get<T>();
  } catch (const Json::exception&) {
    throw BadEntry(key);
  }
}

class Reader {
 public:
  explicit Reader(const Json& root) : root_(root) {}

  template <class T>
  void Value(const char* key, T& field) const {
    // An absent key leaves the default in the field, while a key set to null counts as present and
    // fails the conversion.
    if (root_.contains(key)) field = As<T>(root_[key], key);
  }

  template <class T>
  void Word(const char* key, T& field, Words<T> words) const {
    if (root_.contains(key)) field = Meaning(root_[key], words, key);
  }

  std::map<std::string, Json> Table(const char* key) const {
    std::map<std::string, Json> table;
    Value(key, table);
    return table;
  }

  void Units(const char* key, std::map<AdFormats, std::string>& units) const {
    for (const auto& [format, unit] : Table(key)) {
      // Errors carry the outer key: {"maxUnits": {"banner": 7}} is reported as "maxUnits".
      units[Meaning(format, kFormats, key)] = As<std::string>(unit, key);
    }
  }

 private:
  const Json& root_;
};

ServicesConfig Parse(const Json& root) {
  ServicesConfig config;
  const Reader read(root);
  read.Value("reachable", config.reachable);
  read.Word("orientation", config.orientation, kOrientations);
  read.Value("answerDelay", config.answerDelay);
  read.Value("consentDelay", config.consentDelay);
  read.Value("adLoadDelay", config.adLoadDelay);
  read.Word("consent", config.consent, kConsentOutcomes);
  read.Word("dependencies", config.dependencies, kOutcomes);
  read.Word("fetch", config.fetch, kOutcomes);
  read.Word("activation", config.activation, kOutcomes);
  read.Word("reviewRequest", config.reviewRequest, kOutcomes);
  read.Word("reviewLaunch", config.reviewLaunch, kOutcomes);
  read.Word("updateCheck", config.updateCheck, kOutcomes);
  read.Word("updateInstall", config.updateInstall, kOutcomes);

  // Takes one word for all formats or a table by format: "noFill" sets six entries, {"banner":
  // "noFill"} sets one, and another type, such as 5, reaches Table and throws.
  if (root.contains("ads") && root["ads"].is_string()) {
    config.SetAllAds(Meaning(root["ads"], kAdOutcomes, "ads"));
  } else {
    for (const auto& [format, outcome] : read.Table("ads")) {
      config.ads[Meaning(format, kFormats, "ads")] = Meaning(outcome, kAdOutcomes, "ads");
    }
  }
  for (const auto& [key, value] : read.Table("remote")) {
    // Strings are stored without their quotes and other values as JSON text: "a" gives a, true
    // gives true and [1, 2] gives [1,2].
    config.remote[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }

  read.Units("maxUnits", config.maxUnits);
  read.Units("admobUnits", config.admobUnits);
  read.Value("sdkKey", config.sdkKey);
  read.Value("attributionKey", config.attributionKey);
  read.Value("attributionAppId", config.attributionAppId);
  read.Value("links", config.links);
  read.Value("appId", config.appId);
  read.Value("promotionFeed", config.promotionFeed);
  return config;
}

}  // namespace

void ServicesConfig::SetAllAds(AdOutcome outcome) {
  for (const auto& [name, format] : kFormats) ads[format] = outcome;
}

ServicesConfig LoadConfig(const std::filesystem::path& file) {
  std::error_code unreadable;
  // The overload with an error code returns false instead of throwing, so an empty path also gives
  // the defaults, without a warning.
  if (!std::filesystem::is_regular_file(file, unreadable)) return {};

  std::string problem = "it does not hold a JSON object";
  try {
    const Json root = Json::parse(std::ifstream(file));
    if (root.is_object()) return Parse(root);
  } catch (const BadEntry& error) {
    problem = error.what();
  } catch (const Json::parse_error& error) {
    // Only the position is reported, since the library's own message can quote the text it last
    // read.
    problem = "it is not valid JSON, near byte " + std::to_string(error.byte);
  } catch (const Json::exception&) {
    // Must follow the parse_error handler, whose type derives from this one. It takes what
    // remains, such as the out-of-range error for 1e999.
    problem = "it is not valid JSON";
  }
  LogWarning("Ignoring {}: {}. The services use their defaults.", file.string(), problem);
  return {};
}

}  // namespace services
