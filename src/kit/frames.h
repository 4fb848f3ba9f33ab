#pragma once

#include "engine/engine.h"
#include "kit/palette.h"

namespace kit {

// Gives a frame's image a size, keeping a border of its picture as drawn.
Image& Stretch(Image& image, Vec2 size, Vec2 border);

// The cream board of a popup.
Node& Panel(Node& parent, Vec2 size, std::string name = "Panel");
// A pale board with a coloured rim.
Node& Card(Node& parent, std::string name, Vec2 size, Hue hue);
// A title on a ribbon, 680 wide from tip to tip.
Node& Ribbon(Node& parent, std::string title, Hue hue = Hue::Red);
// About 320 x 180 inside, with its tail at the bottom left. Without words, put a picture in it.
Node& SpeechBubble(Node& parent, std::string words = "");
// The steel dish that tools arrive on, 268 wide.
Node& Tray(Node& parent, std::string name = "Tray");

// A coin and a sum on a pill. TextOf gives the sum.
Node& CoinCounter(Node& parent, int coins = 0);
Node& PriceTag(Node& parent, int price);

}  // namespace kit
