#include "eye/glasses/tray_glasses_tool.h"

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"
#include "services/gameplay_ads.h"

namespace eye {

void TrayGlassesTool::OnStart() {
  itemPrefBool = itemPref.empty() || MyUtils_Eye::GetBool(itemPref);
  if (videoIcon) videoIcon->SetActive(!itemPrefBool);
}

void TrayGlassesTool::TakeFrameOff() {
  StopTweens(*glassGO);  // or the last frame's flight would carry this one onto the face
  glassGO->At(kFliesFrom).Scaled(0).image().picture = spriteOfMovableGlass;
}

void TrayGlassesTool::ObjectPointerDown() {
  TakeFrameOff();
  Sounds().PLAY_DoneEffectSound();
}

void TrayGlassesTool::ObjectPointerUp() {
  if (!itemPrefBool) {
    // The frame is the player's even if the scene has gone when the reward comes.
    return services::ShowRewardedVideo([key = itemPref, frame = Ref(*this)] {
      if (frame) return frame->UnlockGlasses();
      MyUtils_Eye::SetBool(key, true);
    });
  }
  TakeFrameOff();
  ScaleTo(*glassGO, Uniform(1));
  MoveTo(*glassGO, kOnTheNose, {.local = true});
  onWorn.Raise();
}

void TrayGlassesTool::UnlockGlasses() {
  videoIcon->SetActive(false);
  MyUtils_Eye::SetBool(itemPref, true);
  itemPrefBool = true;
}

}  // namespace eye
