/*
 * Builds popups in layers: a hidden root, a shade over the screen and a panel in front, with a
 * ribbon if there is a title. QuestionPopup builds on Popup and adds the words and two buttons,
 * handing back references for the caller to bind and show.
 */
#include "kit/popup.h"

#include "kit/buttons.h"
#include "kit/canvas.h"
#include "kit/frames.h"
#include "kit/lettering.h"

namespace kit {

Node& Shade(Node& parent, std::string name) {
  Node& shade = ScreenHolder(parent, std::move(name));
  shade.Add<Image>(Color::Hex(0x1b2a44, 0.66f), kScreenSize);
  shade.Pointer();
  return shade;
}

PopupParts Popup(Node& parent, std::string name, std::string title, Vec2 size, Hue hue) {
  Node& root = ScreenHolder(parent, std::move(name)).Hidden();
  Node& shade = Shade(root);
  Node& panel = Panel(root, size);
  // Keeps a tap on the panel from whatever a scene binds to the shade.
  panel.Pointer();
  if (!title.empty()) {
    // Centred on the panel's top edge. A panel 580 wide gives scale 1, one of 290 gives 0.5, and
    // from 609 on the cap of 1.05 holds.
    Ribbon(panel, std::move(title), hue).At(0, size.y / 2).Scaled(std::min(size.x / 580, 1.05f));
  }
  return {root, shade, panel};
}

QuestionParts QuestionPopup(Node& parent, std::string name, std::string title,
                            std::string question) {
  const auto [root, shade, panel] =
      Popup(parent, std::move(name), std::move(title), {580, 400}, Hue::Blue);
  // The buttons, 190 below the panel's middle, then stand 50 below the screen's.
  panel.At(0, 140);
  return {.root = root,
          .shade = shade,
          .panel = panel,
          .question =
              TextOf(Label(panel, std::move(question), 46, kPanelInk, Align::Centre, 480).At(0, 0)),
          .yes = WideButton(panel, "Yes", icon::kTick, Hue::Green, "", 220).At(128, -190),
          .no = WideButton(panel, "No", icon::kCross, Hue::Red, "", 220).At(-128, -190)};
}

}  // namespace kit
