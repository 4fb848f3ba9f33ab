#pragma once

#include "runner/options.h"
#include "script/script.h"

namespace playthrough {

// Both give every run of the game a process of its own, and say on stderr what went wrong.
bool PlayJourney(const Options& options, const Journey& journey);
// Takes the road, if it has a run, after every start of the game.
bool LetTheMonkeyLoose(const Options& options, const Journey& road);

}  // namespace playthrough
