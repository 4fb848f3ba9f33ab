#pragma once

#include "engine/engine.h"

// The ad calls of every screen. Each does nothing when there is no facade, as in a test that loads
// its scene directly.
namespace services {

void ShowTopBanner();
void HideTopBanner();
void ShowMediumRectangle();
void HideMediumRectangle();
// The ad opens on the next frame, and the game stands still until it is closed.
void ShowInterstitial();
// `onReward` runs once if the video is watched to its end; make it with Bind, since the scene may
// be gone by then. With no video ready, the video-unavailable popup opens.
void ShowRewardedVideo(Action onReward);

}  // namespace services
