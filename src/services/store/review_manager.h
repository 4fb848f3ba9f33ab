#pragma once

#include "services/component_helpers.h"

namespace services {

// The store's own review flow: preloaded once a run, and good for one launch.
class GooglePlayReviewManager : public Component,
                                public OneOf<GooglePlayReviewManager>,
                                public LogsThroughFacade {
 public:
  void loadData();
  // Whether the flow was launched.
  bool ShowRateUsDialog();

  bool EnableInAppReview = true;

 private:
  void loadAppReviewDialog();
  void showInAppReview();

  bool hasTicket_ = false;
};

}  // namespace services
