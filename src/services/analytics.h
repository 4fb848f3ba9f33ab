#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/providers/analytics_event.h"

namespace services {

// Goes straight to the analytics provider, with or without the facade.
//   LogLevelProgress("LevelProgression_Heart", "Completed", "Level2");
void LogLevelProgress(std::string event, std::string status, Parameter::Value value);

// The analytics events of this run, oldest first: all of them, or those of one name.
std::vector<AnalyticsEvent> RecordedEvents(std::string_view name = {});

// How often LogLevelProgress has been called with just these arguments in this run.
int CountLevelProgress(std::string event, std::string status, Parameter::Value value);

}  // namespace services
