#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

void Log(LogLevel level, std::string_view text);
// Debug lines are written only while verbose.
void SetVerboseLog(bool verbose);
// The latest errors since the last call. Tests fail on any.
std::vector<std::string> TakeLoggedErrors();

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

// Something in the world outside went wrong, and the game copes.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// A fault of the game's own.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs a piece of game code. A failure in it is logged and costs the player that piece alone.
template <class Work>
void Guarded(std::string_view nodeName, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    LogError("on \"{}\": {}", nodeName, failure.what());
  }
}

}  // namespace engine
