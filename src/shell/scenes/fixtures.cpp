#include "shell/scenes/fixtures.h"

#include "shell/fade.h"

namespace shell {

Node& AddFadeImage(Scene& scene) {
  Node& cover = scene.Canvas(kScreenSize, "Fader");
  cover.Add<Image>(Color::Hex(0x14203a), kScreenSize).takesPointer = true;
  return cover;
}

void AddHubFader(Scene& scene) {
  if (!Fade::_Fade) AddFadeImage(scene).Add<Fade>();
}

}  // namespace shell
