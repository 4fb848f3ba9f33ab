/*
 * Builds bars from a stretched track and a fill, either bare or driven by a Slider.
 */
#include "kit/bars.h"

#include "kit/frames.h"

namespace kit {

BarParts Bar(Node& parent, std::string name, Hue hue, float width) {
  const Vec2 size{width, 44};
  const Vec2 ends{22, 0};
  Node& track = Stretch(parent.Sprite(std::move(name), "kit/bar_track").image(), size, ends).node();
  Image& fill = Stretch(track.Sprite("Fill", InHue("bar", hue)).image(), size, ends);
  return {track, fill.SetFillAmount(0)};
}

Slider& SliderBar(Node& parent, std::string name, float maximum, Hue hue, float width) {
  const BarParts bar = Bar(parent, std::move(name), hue, width);
  // With the pivot on its left end, the fill keeps that end in place when its width changes: at x
  // = -160 for a width of 320.
  bar.fill.SetFillAmount(1).SetPivot({0, 0.5f}).node().At(-width / 2, 0);
  return bar.root.Add<Slider>(bar.fill, maximum);
}

}  // namespace kit
