#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

// Holds pictures that the next scene will show, so that they are decoded while this one plays and
// the change to it waits only for their upload: a scene holds what it shows, and whatever the
// game holds is decoded ahead of need.
//   canvas.Add<PicturesAhead>().pictures = {"minigames/heartline/cells_far"};
class PicturesAhead final : public Component {
 public:
  std::vector<Picture> pictures;
};

}  // namespace engine
