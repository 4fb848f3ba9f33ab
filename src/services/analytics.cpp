/*
 * Sends level progress to the analytics provider as events with one parameter, and reads events
 * back from the run's journal.
 */
#include "services/analytics.h"

#include <algorithm>

#include "services/providers/local/journal.h"
#include "services/providers/providers.h"

namespace services {

void LogLevelProgress(std::string event, std::string status, Parameter::Value value) {
  Outside().analytics.LogEvent({std::move(event), {{std::move(status), std::move(value)}}});
}

std::vector<AnalyticsEvent> RecordedEvents(std::string_view name) {
  return RunJournal().Find("analytics", name);
}

int CountLevelProgress(std::string event, std::string status, Parameter::Value value) {
  // Built as LogLevelProgress builds it, since a match needs the same name, status and value.
  const AnalyticsEvent wanted = {std::move(event), {{std::move(status), std::move(value)}}};
  return static_cast<int>(std::ranges::count(RecordedEvents(wanted.name), wanted));
}

}  // namespace services
