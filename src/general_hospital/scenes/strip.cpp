/*
 * Builds the kit's settings fold-out on a canvas and wires its gear, home and music buttons to one
 * UIController on the fold-out's root.
 */
#include "general_hospital/scenes/strip.h"

#include "kit/kit.h"

namespace general_hospital {

UIController& AddSettingsStrip(Node& canvas, bool inLevel) {
  const kit::FoldOutParts parts = kit::SettingsFoldOut(canvas, kit::kTopRightButton);
  auto& strip = parts.root.Add<UIController>();
  strip.foldOut = parts.root.Add<shell::SlidingFoldOut>(parts.settings.Require<Button>());
  // Music lies 110 beyond home, and its close delay is 0.4 against home's 0.2, so home starts back
  // first.
  strip.foldOut->leaves = {
      {.button = parts.home.Scaled(0.9f), .offset = {0, -112}, .closeDelay = 0.2f},
      {.button = parts.music.Scaled(0.9f),
       .offset = {0, -222},
       .openDelay = 0.2f,
       .closeDelay = 0.4f}};
  strip.musicIcon = kit::IconOf(parts.music);
  kit::OnClick(parts.settings).Add(strip, &UIController::SettingsClicked);
  kit::OnClick(parts.home)
      .Add(strip, inLevel ? &UIController::HomeOnGameplay : &UIController::HomeOnSelection);
  kit::OnClick(parts.music).Add(strip, &UIController::SoundButton, Ref(kit::IconOf(parts.music)));
  return strip;
}

}  // namespace general_hospital
