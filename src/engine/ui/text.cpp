/*
 * Draws a string at its node's place on the screen, in its style and with the tint passed in.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {

Text::Text(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {
  color = style.color;
}

void Text::Draw(Painter& painter, Color tint) const {
  painter.DrawText(text, style, node().ToScreen(), tint);
}

}  // namespace engine
