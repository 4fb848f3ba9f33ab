#pragma once

#include "engine/engine.h"

namespace general_hospital::lip {

// Her whole head is drawn smaller than life, a little up the screen, so that it lies on its pillow
// in her bed with the ward round it, below the banner and clear of the tray: what is treated on it
// is in the head's own frame, and both the scene and the steps place things by it.
inline constexpr float kHeadScale = 0.7f;
inline constexpr Vec2 kHeadPlace{0, 16};
constexpr Vec2 OnHead(Vec2 place) { return kHeadPlace + kHeadScale * place; }
// The tools move in the tray's frame, which stands here on the canvas.
inline constexpr Vec2 kTrayOnCanvas{0, -520};
constexpr Vec2 OnTray(Vec2 place) { return OnHead(place) - kTrayOnCanvas; }

// In the head's frame. Each boil leaves a sore where it was, which the spray reaches from its
// place.
// Two beside her lips' corners, inside her round cheeks, and one high on her cheek, out from her
// eye.
inline constexpr Vec2 kBoil1{200, -175};   // "Phora1", then "Chala1"
inline constexpr Vec2 kBoil2{-200, -177};  // "Phora2", then "Chala3"
inline constexpr Vec2 kBoil3{252, -79};    // "Phora3", then "Chala2"
// On her lower lip, under the blood that is wiped first.
inline constexpr Vec2 kCut{30, -232};
inline constexpr Vec2 kRedBlood{10, -245};
inline constexpr Vec2 kDryBlood{-95, -150};

}  // namespace general_hospital::lip
