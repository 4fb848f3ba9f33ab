/*
 * Builds the node that holds the clinic's sound controller and fills its clip lists and its three
 * audio sources.
 */
#include "foot/shell/scenes/clips.h"

#include "foot/shell/sound_controller_foot.h"

namespace foot {

void AddSoundController(Scene& scene) {
  auto& sound = scene.Child("SoundController_Foot").Add<SoundController_Foot>();
  // The empty entries hold their places, so that injection_suck stays at index 3 and good_job at
  // 22; a clip put in between would shift all those after it.
  sound.sounds = {"foot/ice",
                  {},
                  {},
                  "foot/injection_suck",
                  "foot/shower",
                  "foot/rub",
                  "foot/pull_out",
                  "foot/plate",
                  {},
                  "foot/tube",
                  "foot/suck",
                  "foot/tap",
                  "foot/laser",
                  "foot/stitch",
                  "foot/bandage",
                  "foot/ointment",
                  "foot/spray",
                  "foot/drop",
                  "foot/xray",
                  "foot/bone_click",
                  "foot/drill",
                  "foot/scissor",
                  "foot/good_job"};
  sound._happySound = {"foot/happy_1", "foot/happy_2", "foot/happy_3"};
  sound._sadSound = {"foot/ouch_1", "foot/ouch_2"};
  // Of the three sources, only the one for music is given its clip here.
  sound.audioSource = sound.AddSource({});
  sound.audioSourceForContinousSounds = sound.AddSource({});
  sound.audioSourceForBgMusic = sound.AddSource("foot/music");
}

}  // namespace foot
