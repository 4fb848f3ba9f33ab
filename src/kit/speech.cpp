/*
 * Makes a label whose words shrink to fit their room. Speech adds a component that estimates the
 * words' extent on each update and scales the node, so text changed later through the returned
 * reference is fitted too.
 */
#include "kit/speech.h"

#include <cstring>

#include "kit/lettering.h"

namespace kit {
namespace {

constexpr float kLineHeight = 1.18f;  // of the size

// An estimate, of the size: only the painter has the typeface.
float WidthOf(char letter) {
  if (std::strchr(" !',.:;Iijl", letter)) return 0.23f;
  if (std::strchr("frt", letter)) return 0.35f;
  if (std::strchr("MWmw", letter)) return 0.76f;
  return letter >= 'A' && letter <= 'Z' ? 0.58f : 0.51f;
}

// The widest line by the number of lines: "Hi" at size 100 is 0.58 + 0.23 wide, so 81 by 118.
Vec2 ExtentOf(const Text& words) {
  Vec2 extent{0, kLineHeight};
  float line = 0;
  for (const char letter : words.text) {
    line = letter == '\n' ? 0 : line + WidthOf(letter);
    extent.x = std::max(extent.x, line);
    if (letter == '\n') extent.y += kLineHeight;
  }
  return extent * words.style.size;
}

class ShrinkToFit final : public Component {
 public:
  explicit ShrinkToFit(Vec2 room) : room_(room) {}

 private:
  void OnUpdate() override {
    // The larger of extent and room keeps each ratio at 1 or less, so short words are not
    // enlarged; words 600 wide in a room of 300 give 0.5.
    const Vec2 fit = room_ / glm::max(ExtentOf(node().Require<Text>()), room_);
    node().Scaled(std::min(fit.x, fit.y));
  }

  Vec2 room_;
};

}  // namespace

Text& Speech(Node& bubble, std::string words, float size, Vec2 room, Color ink) {
  Node& label = Label(bubble, std::move(words), size, ink);
  label.Add<ShrinkToFit>(room);
  return TextOf(label);
}

}  // namespace kit
