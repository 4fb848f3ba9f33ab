/*
 * Keeps settings as rows of key and value in one SQLite file. Opening checks that the file is
 * writable and sound, creates the table if it is absent, and only then prepares the statements
 * that writes reuse, since those cannot be prepared without the table. A read prepares its own
 * statement each time, while a write runs the kept ones inside one transaction. Statement errors
 * are turned into exceptions from the connection's latest error.
 */
#include "platform/database.h"

#include <sqlite3.h>

namespace platform {
namespace {

constexpr int kOpeningPatienceMs = 2000;

// Must run straight after the failing call, because the code and the text both describe the
// connection's latest error.
[[noreturn]] void Fail(sqlite3* connection) {
  const int code = sqlite3_errcode(connection);
  const std::string text = sqlite3_errmsg(connection);
  // Our statements are fixed, so a plain error means that the table is not ours.
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
    throw DamagedDatabase(text);
  }
  throw DatabaseError(text);
}

// Owns one prepared statement. It cannot be copied, since two copies would finalize the same
// handle.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    if (sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      Fail(connection);
    }
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  // Parameters count from 1, while columns count from 0. An empty value binds nothing, which
  // leaves the parameter NULL.
  Statement& Bind(int index, const StoredValue& value) {
    if (auto* whole = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(statement_, index, *whole);
    } else if (auto* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(statement_, index, *real);
    } else if (auto* text = std::get_if<std::string>(&value)) {
      // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive this call.
      sqlite3_bind_text64(statement_, index, text->data(), text->size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
    }
    return *this;
  }

  // Ready to be run again, with nothing bound.
  Statement& Reset() {
    // The reset comes first because SQLite refuses to bind to a statement that is still partway
    // through a run. Its result only repeats an error that Step has already thrown.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return *this;
  }

  // True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(connection_);
    return result == SQLITE_ROW;
  }

  StoredValue Column(int index) {
    switch (sqlite3_column_type(statement_, index)) {
      case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement_, index)};
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement_, index);
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return std::string(text, sqlite3_column_bytes(statement_, index));
      }
      // NULL and blobs both come back as no value.
      default:
        return {};
    }
  }

 private:
  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

void Run(sqlite3* connection, const char* sql) { Statement(connection, sql).Step(); }

}  // namespace

struct Database::Statements {
  // IMMEDIATE takes the write lock at the start, so a locked database fails before anything has
  // changed.
  explicit Statements(sqlite3* connection)
      : begin(connection, "BEGIN IMMEDIATE"),
        remove(connection, "DELETE FROM settings WHERE key = ?"),
        insert(connection, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)"),
        commit(connection, "COMMIT") {}

  Statement begin, remove, insert, commit;
};

void Database::StatementsDeleter::operator()(Statements* statements) const { delete statements; }

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(file.c_str(), &connection);
  // Ownership is taken before the check, as a failed open usually still leaves a handle that must
  // be closed.
  connection_.reset(connection);
  if (opened != SQLITE_OK) Fail(connection);
  if (sqlite3_db_readonly(connection, "main")) throw DatabaseError("the save is read-only");

  sqlite3_busy_timeout(connection, kOpeningPatienceMs);
  // A sound file gives a single row, "ok"; otherwise the rows describe problems.
  if (Statement check(connection, "PRAGMA quick_check");
      !check.Step() || check.Column(0) != StoredValue("ok")) {
    throw DamagedDatabase("it fails its own check");
  }
  // A commit to the write-ahead log outlives the process without waiting for the disk.
  Run(connection, "PRAGMA journal_mode = WAL");
  Run(connection, "PRAGMA synchronous = NORMAL");
  Run(connection, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  sqlite3_busy_timeout(connection, 0);
  statements_.reset(new Statements(connection));
}

StoredValues Database::ReadAll() {
  StoredValues values;
  for (Statement rows(connection_.get(), "SELECT key, value FROM settings"); rows.Step();) {
    const StoredValue key = rows.Column(0);
    // SQLite lets a key that is not text into such a column, so those rows are passed over.
    if (auto* name = std::get_if<std::string>(&key)) values[*name] = rows.Column(1);
  }
  return values;
}

void Database::Write(const StoredValues& changes) {
  Statements& statements = *statements_;
  // Outside the try, because a failed BEGIN leaves no transaction to roll back.
  statements.begin.Reset().Step();
  try {
    for (const auto& [key, value] : changes) {
      if (std::holds_alternative<std::monostate>(value)) {
        statements.remove.Reset().Bind(1, key).Step();
      } else {
        statements.insert.Reset().Bind(1, key).Bind(2, value).Step();
      }
    }
    statements.commit.Reset().Step();
  } catch (const DatabaseError&) {
    // The result is ignored: SQLite may already have rolled back by itself, and the first error is
    // the one to report.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace platform
