/*
 * Makes canvases and screen-sized holders; a holder undoes its parent's scale to the screen,
 * unless that is collapsed and can't be divided by.
 */
#include "kit/canvas.h"

namespace kit {

Node& Canvas(Scene& scene, Vec2 size) { return scene.Canvas(size); }

Node& ScreenHolder(Node& parent, std::string name) {
  Node& holder = parent.Child(std::move(name));
  const Affine toScreen = parent.ToScreen();
  return toScreen.Collapsed() ? holder : holder.Scaled(1 / glm::length(toScreen.yAxis));
}

}  // namespace kit
