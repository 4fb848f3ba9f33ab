/*
 * Covers the top strip of the canvas with a plain image for a time. Cover sets the deadline and
 * shows the image, OnUpdate hides it once that has passed, and a repeated Cover starts the second
 * anew.
 */
#include "minigames/arcade/banner_slot.h"

#include "kit/canvas.h"

namespace arcade {
namespace {

constexpr Color kBannerInk = Color::Hex(0x33425b);
constexpr float kCoveredFor = 1;

}  // namespace

void BannerSlot::Cover() {
  until_ = Now() + kCoveredFor;
  node().Require<Image>().SetEnabled(true);
}

void BannerSlot::OnUpdate() {
  if (Now() >= until_) node().Require<Image>().SetEnabled(false);
}

BannerSlot& AddBannerSlot(Node& canvas) {
  // From the banner's edge to the screen's top, both measured from the middle.
  const float height = kScreenSize.y / 2 - kit::kBannerEdge;
  Node& slot = canvas.Child("BannerSlot").At(0, kit::kBannerEdge + height / 2);
  slot.Add<Image>(kBannerInk, Vec2{kScreenSize.x, height}).takesPointer = false;
  return slot.Add<BannerSlot>();
}

}  // namespace arcade
