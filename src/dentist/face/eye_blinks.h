#pragma once

#include "engine/engine.h"

namespace dentist {

// On a picture of closed eyes that lies over open ones: shows it now and then.
class EyeBlinkCanvas final : public Component {
 private:
  void OnEnable() override;
  Routine Blink();
};

// Blinks once or twice at a time, by changing the picture of the node's image.
class SpriteRendererEyeBlink final : public Component {
 public:
  Picture spriteEyeFullOpen, spriteEyeHalfClose, spriteEyeFullClosed;

 private:
  void OnStart() override { StartRoutine(&SpriteRendererEyeBlink::Blink); }
  Routine Blink();
  Wait Hold(const Picture& eyes, float seconds);
};

}  // namespace dentist
