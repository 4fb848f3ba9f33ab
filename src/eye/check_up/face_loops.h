#pragma once

#include "engine/engine.h"

namespace eye {

// Blinks a face for as long as it shows: frames `shut` to `open`, a rest, and back again.
class FaceLoop : public Component {
 public:
  // Frame n is the picture of this name followed by n.
  std::string imagesLocation;
  int spriteNumber = 0;

 protected:
  Routine Blink(int shut, int open, float frameSeconds);

 private:
  Routine Run(int from, int to, float frameSeconds);

  std::vector<Picture> seen_;  // so that no frame is loaded twice
};

class CharacterHappy final : public FaceLoop {
  void OnEnable() override { StartRoutine(&CharacterHappy::HappySpriteAnimE); }
  Routine HappySpriteAnimE() { return Blink(1, 6, 0.1f); }
};

class CharacterSad final : public FaceLoop {
  void OnEnable() override { StartRoutine(&CharacterSad::SadSpriteAnimE); }
  Routine SadSpriteAnimE() { return Blink(1, 6, 0.1f); }
};

class CharacterNormal final : public FaceLoop {
  void OnEnable() override { StartRoutine(&CharacterNormal::NormalSpriteAnimE); }
  Routine NormalSpriteAnimE() { return Blink(3, 1, 0.08f); }
};

}  // namespace eye
