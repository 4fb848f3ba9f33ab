#pragma once

#include "engine/engine.h"

namespace eye {

// Turns a lens, once, while something loads.
class LoadingScreen final : public Component {
 public:
  void RotateLens();

  Ref<Node> lens;

 private:
  void OnStart() override { CallAfter(1, &LoadingScreen::RotateLens); }
};

// Sends a hop along a title every so often. Its node has the audio source.
class LettersAnimation_Eye final : public Component {
 public:
  void playAnimationStart() { StartRoutine(&LettersAnimation_Eye::playAnimation); }

  std::vector<Ref<Node>> letters;  // they land on y = 0

 private:
  void OnStart() override { CallEvery(1, 2.2f, &LettersAnimation_Eye::playAnimationStart); }
  Routine playAnimation();
};

// Brightens one lamp as it dims the other, over and over.
class LightsScript final : public Component {
 public:
  void SideLightStart();

  Ref<Image> sideLight, midLight;

 private:
  void OnStart() override { CallEvery(0.025f, 0.025f, &LightsScript::SideLightStart); }

  float alpha = 0;
};

}  // namespace eye
