#pragma once

#include "engine/engine.h"

namespace arcade {

// The banner's place at the top of the screen, in the banner's own dark colour, for a second from
// the scene's start and from each Cover. A screen that asks for the banner afresh is without it
// until it has come again, and this keeps the game beneath from showing through in its place.
class BannerSlot final : public Component {
 public:
  static BannerSlot* Instance() { return Find<BannerSlot>(); }
  void Cover();

 private:
  void OnStart() override { Cover(); }
  void OnUpdate() override;

  float until_ = 0;
};

// Adds the slot to a scene's canvas, over the rest of it.
BannerSlot& AddBannerSlot(Node& canvas);

}  // namespace arcade
