#pragma once

#include <map>

#include "services/providers/callback.h"
#include "services/providers/config.h"
#include "services/providers/local/journal.h"

namespace services {

// What the stand-ins share in place of a server: how to behave, a record, and the answers under
// way.
class Backend {
 public:
  // With an empty folder nothing is read or written.
  explicit Backend(const std::filesystem::path& dataFolder);

  // Runs the action on a later frame, after at least `seconds` of real time.
  void Post(Action action, float seconds = 0);
  // Posts with the configured delay.
  void Answer(Action action);
  void Answer(Completion done, Outcome outcome);

  // Runs what is due, in the order it fell due. Called once a frame.
  void Deliver();

  ServicesConfig config;
  Journal journal;

 private:
  std::multimap<std::int64_t, Action> pending_;  // By the frame in which they are due.
};

}  // namespace services
