/*
 * A pure interface that pairs two requests, answered through a Completion, with one query answered
 * at once.
 */
#pragma once

#include "services/providers/callback.h"

namespace services {

class Consent {
 public:
  virtual ~Consent() = default;

  virtual void UpdateInformation(bool underAgeOfConsent, Completion done) = 0;
  virtual void ShowFormIfRequired(Completion done) = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace services
