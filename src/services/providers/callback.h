#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/engine.h"

// Every provider answers on the main thread, on a later frame, never inside the call.
namespace services {

// A message when something went wrong; empty when it went well.
using Error = std::optional<std::string>;
using Completion = std::function<void(const Error&)>;

// Calls a callback that may have been left empty.
template <class Callback, class... Args>
void Notify(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace services
