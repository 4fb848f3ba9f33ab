/*
 * Passes a pointer event on to the one bound Event that matches it.
 */
#include "engine/ui/pointer_events.h"

namespace engine {

void PointerEvents::OnPointer(PointerEvent event) {
  // Must keep the order of PointerEvent, whose value is the index: Click is 2, so onClick.
  Event* const inOrder[] = {&onDown, &onUp,        &onClick, &onEnter,
                            &onExit, &onBeginDrag, &onDrag,  &onEndDrag};
  inOrder[static_cast<int>(event)]->Raise();
}

}  // namespace engine
