/*
 * Builds the conditions that scripts wait for, each a sentence for failure messages paired with a
 * closure that gives the answer. The sentence is fixed when the condition is built, while the
 * closure looks at the scene again whenever `holds` is called. The operators join both halves, so
 * a combined condition can be used like a simple one.
 */
#include "script/condition.h"

#include <algorithm>

#include <fmt/core.h>

namespace playthrough {
namespace {

Condition Is(Thing thing, const char* words, bool (Thing::*test)() const) {
  // The closure keeps its own copy of the thing, so the condition may outlive the arguments it was
  // made from.
  return {fmt::format("\"{}\" {}", thing.description(), words), [=] { return (thing.*test)(); }};
}

Condition Has(Thing thing, const char* words, std::string (Thing::*read)() const,
              std::string wanted) {
  return {fmt::format("\"{}\" {} \"{}\"", thing.description(), words, wanted),
          [=] { return (thing.*read)() == wanted; }};
}

Condition None(std::vector<Thing> things, const char* words, bool (Thing::*test)() const) {
  // The words name just the first thing, by its node's name at the time of building. An empty list
  // holds at once, as none_of is true of nothing.
  return {fmt::format("no \"{}\" {}", things.empty() ? "" : things[0].Name(), words),
          [=] { return std::ranges::none_of(things, test); }};
}

}  // namespace

Condition Active(Thing thing) { return Is(thing, "is active", &Thing::IsActive); }
Condition Shown(Thing thing) { return Is(thing, "is shown", &Thing::IsShown); }
Condition Reachable(Thing thing) { return Is(thing, "is reachable", &Thing::IsReachable); }
Condition Pulsing(Thing thing) { return Is(thing, "pulses", &Thing::IsPulsing); }
Condition TriggerLive(Thing thing) {
  return Is(thing, "has its trigger on", &Thing::HasLiveTrigger);
}

Condition Tagged(Thing thing, std::string tag) { return Has(thing, "is tagged", &Thing::Tag, tag); }
Condition Reads(Thing thing, std::string text) { return Has(thing, "reads", &Thing::Text, text); }
Condition Shows(Thing thing, std::string picture) {
  return Has(thing, "shows", &Thing::Picture, picture);
}
Condition ChildOf(Thing thing, std::string parentName) {
  // It is the parent that gets tested, so the message quotes the parent's description and not the
  // child's.
  return Has(thing.Parent(), "is called", &Thing::Name, parentName);
}

Condition NoneLive(std::vector<Thing> things) {
  return None(things, "has its trigger on", &Thing::HasLiveTrigger);
}
Condition NoneShown(std::vector<Thing> things) { return None(things, "is shown", &Thing::IsShown); }

Condition InScene(std::string name) {
  return {fmt::format("the scene is \"{}\"", name), [=] { return SceneName() == name; }};
}

Condition operator!(Condition condition) {
  return {"not (" + condition.description + ")", [=] { return !condition.holds(); }};
}

Condition operator&&(Condition first, Condition second) {
  return {first.description + " and " + second.description,
          [=] { return first.holds() && second.holds(); }};
}

Condition operator||(Condition first, Condition second) {
  return {first.description + " or " + second.description,
          [=] { return first.holds() || second.holds(); }};
}

}  // namespace playthrough
