#pragma once

#include <cstdint>
#include <string>

namespace services {

enum class AdFormats {
  Banner,
  MedRect,
  OpenAd,
  Interestitial,
  RewardedVideo,
  RewardedInterestitial
};

// The name under which a format is reported.
constexpr const char* NameOf(AdFormats format) {
  constexpr const char* kNames[] = {"Banner",        "MedRect",       "OpenAd",
                                    "Interestitial", "RewardedVideo", "RewardedInterestitial"};
  return kNames[static_cast<int>(format)];
}

// Each network has its own codes for the places on the screen.
enum class AdmobPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class MaxPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

enum class AdSize {
  Banner,           // 320 x 50 points; a point is two screen pixels.
  MediumRectangle,  // 300 x 250 points.
  Adaptive,         // A banner as wide as the screen.
};

// What the Max network tells about an ad with each of its events.
struct MaxAdInfo {
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  double revenue = 0;  // US dollars.
};

// What the Admob network paid for an impression.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;

  float Amount() const { return static_cast<float>(micros) / 1'000'000.0f; }
};

}  // namespace services
