/*
 * Turns pointer events into a pressed state and a click event.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace engine {

void Button::OnCreate() {
  if (Image* image = node().Get<Image>()) image->takesPointer = true;
}

bool Button::Handles(PointerEvent event) const {
  return event == PointerEvent::Down || event == PointerEvent::Up || event == PointerEvent::Click;
}

void Button::OnPointer(PointerEvent event) {
  // Up and Click both release the button. The state is kept even when it is not interactable;
  // IsPressed hides it then.
  pressed_ = event == PointerEvent::Down;
  if (event == PointerEvent::Click && interactable) onClick.Raise();
}

}  // namespace engine
