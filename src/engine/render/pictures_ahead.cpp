#include "engine/render/pictures_ahead.h"

#include "engine/scene/scene.h"

namespace engine {

void HoldFirstPicturesOf(Node& parent, std::string_view scene) {
  const std::vector<std::string> names = FirstPicturesOf(scene);
  if (names.empty()) return;
  parent.Child("PicturesAhead").Add<PicturesAhead>().pictures = {names.begin(), names.end()};
}

}  // namespace engine
