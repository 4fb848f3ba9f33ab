#include "shell/scenes/fixtures.h"

#include "shell/fade.h"

namespace shell {

Node& AddFadeImage(Scene& scene) {
  Node& cover = scene.Canvas(kScreenSize, "Fader");
  // A wallpaper rather than a flat colour, so that the darkest moment of a fade is never blank.
  cover.Add<Image>(Picture("shell/curtain")).SetSize(kScreenSize).takesPointer = true;
  return cover;
}

void AddHubFader(Scene& scene) {
  if (!Fade::_Fade) AddFadeImage(scene).Add<Fade>();
}

}  // namespace shell
