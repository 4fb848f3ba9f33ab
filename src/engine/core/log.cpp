/*
 * Writes log lines to standard error, and keeps the latest errors in memory until TakeLoggedErrors
 * collects them.
 */
#include "engine/core/log.h"

#include <stdexcept>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/ref.h"

namespace engine {
namespace {

constexpr std::size_t kErrorsKept = 32;
std::vector<std::string> errors;

spdlog::logger& Logger() {
  // Built at the first call, and shows warnings and errors only until SetVerboseLog lowers the
  // level.
  static spdlog::logger logger = [] {
    spdlog::logger made("patchwell", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%n: %l: %v");
    made.set_level(spdlog::level::warn);
    return made;
  }();
  return logger;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  switch (level) {
    case LogLevel::Debug:
      return Logger().debug(text);
    case LogLevel::Warning:
      return Logger().warn(text);
    case LogLevel::Error:
      // The oldest error makes room, so the 33rd pushes out the first.
      if (errors.size() == kErrorsKept) errors.erase(errors.begin());
      errors.emplace_back(text);
      return Logger().error(text);
  }
}

void SetVerboseLog(bool verbose) {
  Logger().set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

// Empties the list as it hands it over, so no error is reported twice.
std::vector<std::string> TakeLoggedErrors() { return std::exchange(errors, {}); }

// A std::logic_error is a std::exception, so Guarded catches it and logs it against the node.
void ThrowEmptyRef() { throw std::logic_error("followed an empty Ref"); }

}  // namespace engine
