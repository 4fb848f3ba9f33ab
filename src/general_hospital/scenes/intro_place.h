#pragma once

#include <cmath>
#include <optional>

#include "general_hospital/narration.h"
#include "general_hospital/scenes/level_frame.h"

namespace general_hospital {

// Where a close-up's intro puts the patient's portrait, her bubble and the picture of what hurts,
// so that none of them covers what is to be treated. In canvas units: the portrait's middle, the
// bubble from the portrait, the picture from the bubble.
struct IntroPlace {
  Vec2 portrait;
  Vec2 bubble;
  Vec2 ailment;
  float portraitScale = 1;
  // Where the nurse stands, coming in from her own side of the screen, and where her bubble comes
  // to; or else where every level has them, at the bottom left.
  std::optional<Vec2> nurse = {};
  std::optional<Vec2> nurseBubble = {};
  // Across the screen from where every level has it, right of the tray.
  std::optional<float> readyAcross = {};
};

inline void PlaceIntro(const LevelFrame& frame, const IntroPlace& place) {
  Node* narration = frame.canvas.Descendant("Narration");
  Node* patient = narration ? narration->Descendant("Patient") : nullptr;
  Node* bubble = patient ? patient->Descendant("Bubble") : nullptr;
  Node* ailment = bubble ? bubble->Descendant("Ailment") : nullptr;
  if (!ailment) return;
  patient->SetLocalPosition(Vec3(place.portrait));
  bubble->SetLocalPosition(Vec3(place.bubble));
  ailment->SetLocalPosition(Vec3(place.ailment));
  if (auto* talk = narration->Get<CharactersNarration>()) {
    if (place.nurse && talk->nurse) {
      auto& walk = talk->nurse->Require<PositionTweener>();
      const float offscreen = std::abs(walk.from.x);
      walk.from = Vec3(place.nurse->x < 0 ? -offscreen : offscreen, place.nurse->y);
      walk.to = Vec3(*place.nurse);
      talk->nurse->SetLocalPosition(walk.from);
    }
    if (place.readyAcross && talk->done) {
      auto& rise = talk->done->Require<PositionTweener>();
      rise.from.x = rise.to.x = *place.readyAcross;
      talk->done->SetLocalPosition(rise.from);
    }
    if (place.nurseBubble && talk->bottomBar) {
      auto& slide = talk->bottomBar->Require<PositionTweener>();
      slide.to = Vec3(*place.nurseBubble);
    }
  }
  // Smaller, and still nodding along with her words.
  for (const char* face : {"Char1", "Char2", "Char3"}) {
    Node* figure = patient->Descendant(face);
    if (!figure) continue;
    figure->SetLocalScale(figure->LocalScale() * place.portraitScale);
    if (auto* nod = figure->Get<ScaleTweener>()) {
      nod->from *= place.portraitScale;
      nod->to *= place.portraitScale;
    }
  }
}

}  // namespace general_hospital
