// The facade's rate-us rule and its in-app update.
#include "services/providers/providers.h"
#include "services/store/review_manager.h"
#include "services/tallyvane.h"

namespace services {
namespace {

// The stored answer is found by this text. With another key, players who have already reviewed
// would be asked again.
constexpr const char* kReviewedKey = "userhasreviewed";

}  // namespace

bool Tallyvane::ShowRateUsDialog(int level) {
  if (!GooglePlayReviewManager::Instance()->EnableInAppReview) {
    log("Review System is Disabled.");
    return false;
  }
  log("Review System is Enabled. Starting Review Logic.");
  if (getUserReviewValue() != 0) {
    log("Cannot Show Review, Already done by User.");
    return false;
  }
  // Only an exact match opens the dialog: with UserReviewLevelNo at 5, level 6 is refused even if
  // the dialog never opened at 5.
  if (level != UserReviewLevelNo) {
    log("Level Not Matched.Rating Dialog will not be shown.");
    return false;
  }
  log("Level Matched.Trying to Show Rating Dialog");
  // Opening the dialog records nothing. It can open again at this level until setUserReviewValue
  // stores a value other than 0.
  RateUsDialog->SetActive(true);
  return true;
}

void Tallyvane::setUserReviewValue(int value) { settings::SetInt(kReviewedKey, value); }
int Tallyvane::getUserReviewValue() const { return settings::GetInt(kReviewedKey); }

void Tallyvane::startCheckingForAnUpdate() { CheckForUpdate(); }

void Tallyvane::CheckForUpdate() {
  Outside().store.GetUpdateInfo(
      WhileAlive(this, [this](const Error& error, const UpdateInfo& info) {
        if (error) return log("App Update Check Failed with Error: " + *error);
        // Staleness and priority are only logged. Neither decides anything: each check that
        // succeeds goes on to StartFlexibleUpdate. A missing staleness is logged as empty text.
        AdLog(
            "App Update Check is Successful.Starting Update Logic with Staneless Days: {} and "
            "Priroty: {}",
            info.stalenessDays ? std::to_string(*info.stalenessDays) : "", info.priority);
        StartFlexibleUpdate();
      }));
}

void Tallyvane::StartFlexibleUpdate() {
  Outside().store.StartFlexibleUpdate(/*allowAssetPackDeletion=*/false,
                                      WhileAlive(this, &Tallyvane::CompleteFlexibleUpdate));
  log("App Update Started.");
  // App-open ads stay paused while the update runs; CompleteFlexibleUpdate starts the countdown
  // that ends the pause.
  pauseOpenAdsTemporarily();
}

void Tallyvane::CompleteFlexibleUpdate() {
  log("App Update Finished.");
  enableOpenAdsWhichWereTemporarilyPaused();
  // This callback captures nothing and logs through AdLog, so it can run after the facade has
  // gone.
  Outside().store.CompleteUpdate([](const Error& error) {
    if (error) AdLog("Update Failed with Error: {}", *error);
  });
}

}  // namespace services
