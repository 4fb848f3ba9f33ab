#pragma once

#include "script/thing.h"

namespace playthrough {

// Something to wait for, with the words that a failure will use.
struct Condition {
  std::string description;
  std::function<bool()> holds;
};

Condition Active(Thing thing);
Condition Shown(Thing thing);
Condition Reachable(Thing thing);
Condition TriggerLive(Thing thing);
Condition Pulsing(Thing thing);
Condition Tagged(Thing thing, std::string tag);
Condition Shows(Thing thing, std::string picture);
Condition Reads(Thing thing, std::string text);
Condition ChildOf(Thing thing, std::string parentName);
Condition NoneLive(std::vector<Thing> things);
Condition NoneShown(std::vector<Thing> things);
Condition InScene(std::string name);
// The level-complete popup has paid.
Condition LevelComplete();

Condition operator!(Condition condition);
Condition operator&&(Condition first, Condition second);
Condition operator||(Condition first, Condition second);

}  // namespace playthrough
