/*
 * Stacks the game's logo from back to front: turning rays, heart, title and twinkles, all under
 * one node that the caller can place.
 */
#include "shell/scenes/logo.h"

#include "kit/kit.h"
#include "shell/decoration/logo_animation.h"
#include "shell/decoration/spinners.h"

namespace shell {

Node& Logo(Node& parent) {
  Node& logo = parent.Child("Logo");
  logo.Sprite("Rays", "shell/rays").At(0, 110).Add<PowerUp>().rotationSpeed = 8;
  // Shows picture 1 at first; the animation is given only the name's prefix.
  logo.Sprite("Heart", "shell/logo_1").At(0, 168).Scaled(0.84f).Add<LogoAnimation>("shell/logo_");
  logo.Sprite("Title", "shell/title");
  kit::Twinkles(logo, {640, 260}).node().At(0, 70);
  return logo;
}

}  // namespace shell
