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
  // Whether the large ones are given room on the graphics card ahead too, in quiet frames: that
  // costs such a frame several milliseconds, and saves as much in the frame that first shows one.
  // For what a scene change would otherwise wait on.
  bool makeRoom = false;

  // Counts the holders that have come, so that those made while a scene plays are decoded too.
  static int arrivals() { return arrivals_; }
  // Whether a holder that is here and makes room holds this picture.
  static bool RoomWantedFor(const PictureInfo& picture);

 protected:
  void OnEnable() override;
  void OnDisable() override { std::erase(here_, this); }

 private:
  static inline int arrivals_ = 0;
  static inline std::vector<const PicturesAhead*> here_;
};

// Holds the first pictures that the catalogue gives `scene`, under `parent`, with room made for
// them: for the way to it, such as a loading panel, so that the change waits only for them to be
// copied to the graphics card.
void HoldFirstPicturesOf(Node& parent, std::string_view scene);

}  // namespace engine
