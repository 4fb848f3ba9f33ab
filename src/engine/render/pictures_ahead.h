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

  // Counts the holders that have come, so that those made while a scene plays are decoded too.
  static int arrivals() { return arrivals_; }

 protected:
  void OnEnable() override { ++arrivals_; }

 private:
  static inline int arrivals_ = 0;
};

// Holds the first pictures that the catalogue gives `scene`, under `parent`: for the way to it,
// such as a loading panel, so that the change waits only for their upload.
void HoldFirstPicturesOf(Node& parent, std::string_view scene);

}  // namespace engine
