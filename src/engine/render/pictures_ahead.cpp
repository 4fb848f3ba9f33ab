/*
 * Keeps a list of the enabled holders, which is searched to decide whether a large picture gets
 * room ahead of its first drawing.
 */
#include "engine/render/pictures_ahead.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

void PicturesAhead::OnEnable() {
  ++arrivals_;
  here_.push_back(this);
}

bool PicturesAhead::RoomWantedFor(const PictureInfo& picture) {
  return std::ranges::any_of(here_, [&](const PicturesAhead* holder) {
    // Pictures match by the address of their info, not by name.
    return holder->makeRoom &&
           std::ranges::find(holder->pictures, &picture, [](const Picture& held) {
             return held.info().get();
           }) != holder->pictures.end();
  });
}

void HoldFirstPicturesOf(Node& parent, std::string_view scene) {
  const std::vector<std::string> names = FirstPicturesOf(scene);
  // A scene without first pictures adds no node to `parent`.
  if (names.empty()) return;
  auto& ahead = parent.Child("PicturesAhead").Add<PicturesAhead>();
  ahead.pictures = {names.begin(), names.end()};
  ahead.makeRoom = true;
}

}  // namespace engine
