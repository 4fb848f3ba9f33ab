#pragma once

#include "engine/engine.h"
#include "kit/icons.h"
#include "kit/palette.h"

namespace kit {

// A button's node holds its Button and hit area, and its child 0, the face, all that is drawn.
//   kit::OnClick(kit::RoundButton(canvas, "Pause", kit::icon::kPause).At(kit::kTopLeftButton))
//       .Add(pause, &Pause::PauseClicked);

// 108 across.
Node& RoundButton(Node& parent, std::string name, const Picture& icon, Hue hue = Hue::Blue);
// A pill 128 high with an icon, a caption or both.
Node& WideButton(Node& parent, std::string name, const Picture& icon, Hue hue = Hue::Green,
                 std::string caption = "", float width = 300);
// Offers coins for watching a video.
Node& VideoButton(Node& parent, std::string name, int coins);
// Any picture as a button, with a hit area of at least 96 x 96.
Node& PictureButton(Node& parent, std::string name, const Picture& picture);
// A button of that size whose face is still empty.
Node& BlankButton(Node& parent, std::string name, Vec2 size, Vec2 offset = {0, 0});

Event& OnClick(Node& button);
Node& FaceOf(Node& button);
// Give it another picture to show a switch's state.
Image& IconOf(Node& button);

// The settings corner, folded up: home and music lie behind the gear, all three at (0, 0).
struct FoldOutParts {
  Node& root;
  Node& home;
  Node& music;
  Node& settings;
};
FoldOutParts SettingsFoldOut(Node& parent, Vec2 place);

}  // namespace kit
