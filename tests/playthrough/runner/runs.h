#pragma once

#include "runner/options.h"
#include "script/script.h"

namespace playthrough {

// An interrupt, hang-up or termination reached the player: its run's game has been ended.
struct Interrupted : std::runtime_error {
  explicit Interrupted(int signal);
  int signal;
};

// From here on, SIGINT, SIGTERM and SIGHUP end the running game and throw Interrupted from the
// calls below, so that the caller can remove what it made before it goes.
void CatchInterruptions();

// Both give every run of the game a process of its own, and say on stderr what went wrong.
bool PlayJourney(const Options& options, const Journey& journey);
// Takes the road, if it has a run, after every start of the game.
bool LetTheMonkeyLoose(const Options& options, const Journey& road);

}  // namespace playthrough
