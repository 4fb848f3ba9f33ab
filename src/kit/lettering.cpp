/*
 * Makes the kit's styles of text and finds a text again inside a finished piece. Title, Label and
 * Figures differ in the TextStyle they pass to Lettered, which puts a Text on a new child node and
 * returns that node. The width estimates use the length of the string alone, so they need no font
 * or node.
 */
#include "kit/lettering.h"

namespace kit {
namespace {

Node& Lettered(Node& parent, std::string name, std::string text, const TextStyle& style) {
  return parent.Child(std::move(name)).Add<Text>(std::move(text), style).node();
}

// Tries the node itself, then each child's whole subtree in order, so a text deep inside an early
// child wins over one directly on a later child.
Text* FirstText(Node& node) {
  Text* found = node.Get<Text>();
  for (int i = 0; !found && i < node.ChildCount(); ++i) found = FirstText(node.ChildAt(i));
  return found;
}

}  // namespace

Node& Title(Node& parent, std::string text, float size, Hue hue) {
  return Lettered(parent, "Title", std::move(text),
                  {.font = Font::Title,
                   .size = size,
                   .color = kWhite,
                   .outline = std::round(size / 10),
                   .outlineColor = OutlineOf(hue)});
}

Node& Label(Node& parent, std::string text, float size, Color color, Align align, float wrapWidth) {
  return Lettered(parent, "Label", std::move(text),
                  {.size = size, .color = color, .align = align, .wrapWidth = wrapWidth});
}

Node& Figures(Node& parent, std::string text, float size, Color color, Align align) {
  return Lettered(parent, "Figures", std::move(text),
                  {.font = Font::Title, .size = size, .color = color, .align = align});
}

float TitleWidth(std::string_view text, float size) {
  constexpr float kLetterWidth = 0.56f;  // of the size, on average
  return text.size() * size * kLetterWidth;
}

float TitleSizeToFit(std::string_view text, float width, float largest) {
  // Width grows in step with size, so the width at size 1 serves as the divisor. Empty text has
  // width 0 and takes `largest`, which keeps it from reaching the division.
  return TitleWidth(text, largest) <= width ? largest : std::floor(width / TitleWidth(text, 1));
}

Text& TextOf(Node& piece) {
  Text* found = FirstText(piece);
  return found ? *found : piece.Require<Text>();
}

}  // namespace kit
