#pragma once

#include <filesystem>
#include <memory>

#include "platform/database.h"

namespace engine {

// The settings in memory, and the changes that have yet to reach settings.db.
class SettingsStore {
 public:
  // With an empty path nothing is saved. Throws if the file can be neither opened nor replaced.
  explicit SettingsStore(const std::filesystem::path& dataFolder);

  const platform::StoredValue& Get(std::string_view key) const;
  void Set(std::string_view key, platform::StoredValue value);
  const platform::StoredValues& values() const { return values_; }

  // Once a frame. After a failure it keeps the changes, and tries again a second later.
  void Commit();
  void CommitNow();

 private:
  void Open(const std::filesystem::path& file);

  std::unique_ptr<platform::Database> database_;
  platform::StoredValues values_;
  platform::StoredValues unsaved_;
  bool failing_ = false;
  int framesUntilRetry_ = 0;
};

}  // namespace engine
