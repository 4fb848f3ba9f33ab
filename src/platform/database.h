#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace platform {

// The first alternative stands for no value.
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

struct DatabaseError : std::runtime_error {
  using runtime_error::runtime_error;
};
// The file is there, but is not a sound table of settings.
struct DamagedDatabase : DatabaseError {
  using DatabaseError::DatabaseError;
};

// The table settings(key, value) in an SQLite file. Every failure throws.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);

  StoredValues ReadAll();
  // All or nothing. It never waits for a lock.
  void Write(const StoredValues& changes);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  // The statements of a write, made once: making them again for every write took most of its time.
  struct Statements;
  struct StatementsDeleter {
    void operator()(Statements* statements) const;
  };
  std::unique_ptr<Statements, StatementsDeleter> statements_;  // ends before the connection
};

}  // namespace platform
