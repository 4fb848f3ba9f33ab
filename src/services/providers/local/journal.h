#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "services/providers/analytics_event.h"

namespace services {

// What the stand-ins would have sent away: kept in memory for this run, and appended to a file
// as one JSON object a line. Both drop their oldest entries when they grow too large.
class Journal {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

  // With an empty path nothing is written.
  explicit Journal(std::filesystem::path file) : file_(std::move(file)) {}

  void Record(std::string_view service, AnalyticsEvent event);

  // Oldest first. An empty name matches every event of the service.
  std::vector<AnalyticsEvent> Find(std::string_view service, std::string_view name = {}) const;

 private:
  struct Entry {
    std::string service;
    AnalyticsEvent event;
  };

  void Append(const Entry& entry);
  void KeepNewerHalf();

  std::filesystem::path file_;
  // Open from the first line on, so that a line costs one write, not an open, a write, a close and
  // a look at the file's size, in the frame that records it.
  std::ofstream out_;
  std::uintmax_t bytes_ = 0;  // the file's size, as written
  std::deque<Entry> entries_;
};

// The journal of this run.
const Journal& RunJournal();

}  // namespace services
