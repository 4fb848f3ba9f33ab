/*
 * Builds the boards, ribbon, bubble, tray and number tags by adding a sprite under the given
 * parent and returning the sprite's node. Panel and Card also size their picture through Stretch,
 * while the rest set no size. Words and sums go on as children, so TextOf can find them from the
 * returned node.
 */
#include "kit/frames.h"

#include "kit/lettering.h"
#include "kit/speech.h"

namespace kit {

Image& Stretch(Image& image, Vec2 size, Vec2 border) {
  image.sliceBorder = border;
  return image.SetSize(size);
}

Node& Panel(Node& parent, Vec2 size, std::string name) {
  return Stretch(parent.Sprite(std::move(name), "kit/panel").image(), size, {80, 80}).node();
}

Node& Card(Node& parent, std::string name, Vec2 size, Hue hue) {
  return Stretch(parent.Sprite(std::move(name), InHue("card", hue)).image(), size, {60, 60}).node();
}

Node& Ribbon(Node& parent, std::string title, Hue hue) {
  Node& ribbon = parent.Sprite("Ribbon", InHue("ribbon", hue));
  // Measured before the next line moves the string away. A title of 12 letters keeps 68 (12 x 68 x
  // 0.56 is about 457); 13 letters would take 495, so they drop to floor(470 / 7.28) = 64.
  const float size = TitleSizeToFit(title, 470, 68);
  Title(ribbon, std::move(title), size, hue).At(0, 6);
  return ribbon;
}

Node& SpeechBubble(Node& parent, std::string words) {
  Node& bubble = parent.Sprite("SpeechBubble", "kit/speech_bubble");
  Speech(bubble, std::move(words), 34, {284, 160});
  return bubble;
}

Node& Tray(Node& parent, std::string name) { return parent.Sprite(std::move(name), "kit/tray"); }

Node& CoinCounter(Node& parent, int coins) {
  Node& counter = parent.Sprite("CoinCounter", "kit/coin_counter");
  Figures(counter, std::to_string(coins), 42).At(28, 0);
  return counter;
}

Node& PriceTag(Node& parent, int price) {
  Node& tag = parent.Sprite("PriceTag", "kit/price_tag");
  Figures(tag, std::to_string(price), 40).At(26, 0);
  return tag;
}

}  // namespace kit
