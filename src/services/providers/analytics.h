/*
 * The interface through which FirebaseManager hands its events to an analytics service.
 */
#pragma once

#include "services/providers/analytics_event.h"

namespace services {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace services
