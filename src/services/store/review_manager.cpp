/*
 * Runs the store's review flow in two asynchronous steps. loadData asks for a ticket early, and
 * ShowRateUsDialog spends it on one launch, with hasTicket_ as the link between them. Results
 * arrive in callbacks, so a true return says that the launch was requested, not how it ended.
 */
#include "services/store/review_manager.h"

#include "services/providers/providers.h"
#include "services/tallyvane.h"

namespace services {

void GooglePlayReviewManager::loadData() {
  if (EnableInAppReview) loadAppReviewDialog();
}

void GooglePlayReviewManager::loadAppReviewDialog() {
  Outside().store.RequestReview(WhileAlive(this, [this](const Error& error) {
    if (error) AdLog("inAppReviewDialog Error While Loading.: {}", *error);
    hasTicket_ = !error;
  }));
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
  if (!EnableInAppReview) {
    log("Cannot Show inApp Review its Disabled.");
    return false;
  }
  // The ticket is cleared before the launch, so a second call returns false even when the first
  // launch fails.
  if (!std::exchange(hasTicket_, false)) {
    log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has "
        "Failed or Shown once.");
    return false;
  }
  showInAppReview();
  return true;
}

void GooglePlayReviewManager::showInAppReview() {
  log("inAppReviewDialog: Tyring to launch Review Dialog.");
  Outside().store.LaunchReview(WhileAlive(this, [](const Error& error) {
    if (error) {
      AdLog("inAppReviewDialog Error While Showing..: {}", *error);
      return Facade().logEvent("inAppReviewDialogFailed");
    }
    log("inAppReviewDialog Showing");
    // Pausing and at once asking for the end of the pause keeps app-open ads away for 15 s from
    // this callback.
    Facade().pauseOpenAdsTemporarily();
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
    Facade().logEvent("inAppReviewDialogShown");
  }));
}

}  // namespace services
