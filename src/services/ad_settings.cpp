/*
 * Finds, for an ad format, the settings string that holds its Max unit, its Admob unit or its
 * placement, through one table of pointers to members. The three accessors return references into
 * the object itself, so a caller can write through them as well as read.
 */
#include "services/ad_settings.h"

namespace services {
namespace {

struct FormatFields {
  std::string AdSettings::*maxUnit;
  std::string AdSettings::*admobUnit;
  std::string AdSettings::*placement;
};

const FormatFields& FieldsOf(AdFormats format) {
  using S = AdSettings;
  // The enumerator's number is the row index, so the rows must stand in the order of AdFormats and
  // a new format needs a row of its own.
  static constexpr FormatFields kFields[] = {
      {&S::ApplovinBannerUnitID, &S::AdmobBannerID, &S::Placeholder_Banner},
      {&S::ApplovinBigBannerUnitID, &S::AdmobBigBannerID, &S::Placeholder_BigBanner},
      {&S::ApplovinOpenAdID, &S::AdmobOpenAdID, &S::Placeholder_OpenAd},
      {&S::ApplovoinInterestitialUnitID, &S::AdmobInterID, &S::Placeholder_Inter},
      {&S::ApplovoinRewardedVideoUnitID, &S::AdmobRVideoID, &S::Placeholder_RV},
      {&S::ApplovoinRewardedVideoUnitID, &S::AdmobRVInterID, &S::Placeholder_RVInter},
  };
  return kFields[static_cast<int>(format)];
}

}  // namespace

std::string& AdSettings::MaxUnit(AdFormats format) { return this->*FieldsOf(format).maxUnit; }
std::string& AdSettings::AdmobUnit(AdFormats format) { return this->*FieldsOf(format).admobUnit; }
std::string& AdSettings::Placement(AdFormats format) { return this->*FieldsOf(format).placement; }

}  // namespace services
