#pragma once

#include "engine/engine.h"
#include "kit/palette.h"

namespace kit {

// Dims the screen and swallows the pointer.
Node& Shade(Node& parent, std::string name = "Shade");

// The root starts hidden and fits itself to the canvas: inside it the screen is 720 x 1280.
struct PopupParts {
  Node& root;
  Node& shade;  // child 0
  Node& panel;  // child 1, at full scale in the middle of the screen
};
// The ribbon takes the top 70 of the panel. An empty title leaves it out.
PopupParts Popup(Node& parent, std::string name, std::string title, Vec2 size = {580, 560},
                 Hue hue = Hue::Red);

// A popup with a green tick and a red cross, clear of the medium rectangle.
struct QuestionParts {
  Node& root;
  Node& shade;
  Node& panel;
  Text& question;
  Node& yes;
  Node& no;
};
QuestionParts QuestionPopup(Node& parent, std::string name, std::string title,
                            std::string question);

}  // namespace kit
