#pragma once

#include "engine/engine.h"
#include "kit/palette.h"

namespace kit {

// Chunky white letters, outlined in the hue.
Node& Title(Node& parent, std::string text, float size = 72, Hue hue = Hue::Blue);
// Plain words. With a `wrapWidth`, lines break to fit it.
Node& Label(Node& parent, std::string text, float size = 36, Color color = kPanelInk,
            Align align = Align::Centre, float wrapWidth = 0);
// Chunky figures: coins, prices and readings.
Node& Figures(Node& parent, std::string text, float size = 44, Color color = kCoinInk,
              Align align = Align::Centre);

// Estimates from the number of letters: a title's width, and the size at which it fits `width`.
float TitleWidth(std::string_view text, float size);
float TitleSizeToFit(std::string_view text, float width, float largest);

// The first text on or below a piece: the sum of a coin counter, the caption of a button.
Text& TextOf(Node& piece);

}  // namespace kit
