#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "services/providers/ad_types.h"
#include "services/providers/device.h"

namespace services {

enum class Outcome { Ok, Fails };
enum class ConsentOutcome { Given, Refused, UpdateFails, FormFails };
enum class AdOutcome {
  Fill,
  NoFill,
  NoAnswer,
  DisplayFails,
  LateReward,  // Fills, but reports the reward only after the ad has closed.
};

// What services.json can set; docs/services.md describes the file.
struct ServicesConfig {
  // How the local stand-ins behave.
  bool reachable = true;
  Orientation orientation = Orientation::Portrait;
  float answerDelay = 0;  // Seconds; an answer always takes at least a frame.
  float adLoadDelay = 0;
  float consentDelay = 2.5f;  // The start-up waits on it, so this is how long the splash shows.
  ConsentOutcome consent = ConsentOutcome::Given;
  Outcome dependencies = Outcome::Ok;
  Outcome fetch = Outcome::Ok;
  Outcome activation = Outcome::Ok;
  Outcome reviewRequest = Outcome::Ok;
  Outcome reviewLaunch = Outcome::Ok;
  Outcome updateCheck = Outcome::Ok;
  Outcome updateInstall = Outcome::Ok;
  std::map<AdFormats, AdOutcome> ads;  // A format that is not listed fills.
  std::map<std::string, std::string> remote;

  // What any provider needs. The keys are secrets: never log or record them.
  std::map<AdFormats, std::string> maxUnits;
  std::map<AdFormats, std::string> admobUnits;
  std::string sdkKey;
  std::string attributionKey;
  std::string attributionAppId;
  std::map<std::string, std::string> links;
  std::string appId = "patchwell.hospital";
  std::string promotionFeed;

  void SetAllAds(AdOutcome outcome);
};

// A missing file gives the defaults; a malformed one gives one warning and the defaults.
ServicesConfig LoadConfig(const std::filesystem::path& file);

// The configuration of this run, read from the data folder on first use. Tests may change it.
ServicesConfig& Configuration();

}  // namespace services
