#pragma once

#include "engine/engine.h"

namespace kit {

// An ambulance hurrying past the hospital. It starts hidden, fits itself to the canvas, swallows
// the pointer, and moves even while the game is paused.
Node& LoadingPanel(Node& parent, std::string name = "Loading");
// If a loading panel wholly covers the screen, fades its words and ambulance out over `seconds`,
// leaving its wallpaper and badge, which are the curtain's own, and gives true: a curtain that
// then covers the screen at once shows no change.
bool LeaveLoadingPanelToCurtain(float seconds);
// Whether a loading panel is up: a curtain clearing over one keeps its badge whole, since the
// panel's own lies in the same place beneath it.
bool LoadingPanelShown();
// Parks a loading panel's ambulance, or brings it back: a medium rectangle over its road would
// leave only a sliver of it showing at the side.
void ParkAmbulance(Node& loadingPanel, bool parked);
// Adds a progress bar to a loading panel, and gives its fill.
Image& LoadingProgress(Node& loadingPanel);

}  // namespace kit
