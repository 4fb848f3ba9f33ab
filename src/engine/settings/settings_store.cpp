/*
 * Holds all settings in memory and writes changes to a database in batches. Opening reads every
 * value into values_; Set updates that copy and unsaved_ together, and a commit writes unsaved_
 * and empties it once the write succeeds. A damaged file is renamed and a new one opened.
 */
#include "engine/settings/settings_store.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Returns the new name. The journal goes along, since it may hold what a repair would need.
fs::path SetAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  // The first copy has no number and the next gets 2: settings.db.damaged, then
  // settings.db.damaged-2.
  for (int copy = 2; fs::exists(aside); ++copy) {
    aside = fmt::format("{}.damaged-{}", file.string(), copy);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path part = file.string() + suffix;
    if (fs::exists(part)) fs::rename(part, aside.string() + suffix);
  }
  return aside;
}

}  // namespace

SettingsStore::SettingsStore(const fs::path& dataFolder) {
  if (dataFolder.empty()) return;
  const fs::path file = dataFolder / "settings.db";
  try {
    Open(file);
  } catch (const platform::DamagedDatabase&) {
    // Lets go of any open database before its files are renamed.
    database_.reset();
    // SetAside does its renaming while this message is put together, so it has to come before the
    // second Open.
    LogWarning("the save was damaged; it is kept as {} and the game starts afresh",
               SetAside(file).string());
    Open(file);
  }
}

void SettingsStore::Open(const fs::path& file) {
  database_ = std::make_unique<platform::Database>(file);
  values_ = database_->ReadAll();
}

const platform::StoredValue& SettingsStore::Get(std::string_view key) const {
  static const platform::StoredValue missing;
  const auto found = values_.find(key);
  return found == values_.end() ? missing : found->second;
}

void SettingsStore::Set(std::string_view key, platform::StoredValue value) {
  // An unchanged value adds nothing to the next write, nor does removing a key that was never
  // there.
  if (Get(key) == value) return;
  values_[std::string(key)] = unsaved_[std::string(key)] = std::move(value);
}

void SettingsStore::Commit() {
  // The countdown moves only while saving fails; otherwise each call commits at once.
  if (!failing_ || --framesUntilRetry_ <= 0) CommitNow();
}

void SettingsStore::CommitNow() {
  if (unsaved_.empty()) return;
  try {
    if (database_) database_->Write(unsaved_);
    // Reached only if Write did not throw, so a failed batch stays whole and later changes join
    // it. Without a database the changes are simply dropped here.
    unsaved_.clear();
    failing_ = false;
  } catch (const platform::DatabaseError& error) {
    if (!failing_) LogWarning("progress is not saved yet, trying again: {}", error.what());
    failing_ = true;
    framesUntilRetry_ = kFramesPerSecond;
  }
}

}  // namespace engine
