#pragma once

#include "engine/engine.h"

// Labels for hint and loading objects. They do nothing.
namespace shell {

class TapHintScript final : public Component {};      // a hand that shows a tap
class TapHintScriptRect final : public Component {};  // what it taps on
class DragHint final : public Component {};           // a hand that shows a drag
class DragHintRect final : public Component {};       // where the drag should end
class ReferencedFrom final : public Component {};     // where the hand sets out
class FillLoading final : public Component {};        // a loading panel

}  // namespace shell
