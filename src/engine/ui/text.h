#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class Font { Title, Text };
// Which point of the text sits on the node. Upright, it is always centred.
enum class Align { Left, Centre, Right };

// Lengths are in the node's own units.
struct TextStyle {
  Font font = Font::Text;
  float size = 36;
  Color color = {};
  float outline = 0;
  Color outlineColor = {};
  Align align = Align::Centre;
  float wrapWidth = 0;  // 0 breaks lines only at '\n'
};

class Text final : public Graphic {
 public:
  explicit Text(std::string text, const TextStyle& style = {});

  void Draw(Painter& painter, Color tint) const override;

  std::string text;
  const TextStyle style;  // its colour is only the first value of `color`
};

}  // namespace engine
