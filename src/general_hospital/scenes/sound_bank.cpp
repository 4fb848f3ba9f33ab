/*
 * Creates a scene's SoundController node and fills its clip slots with asset names from a fixed
 * table. Names and clips are matched by position alone, so a name inserted in the middle shifts
 * each later clip by one. A small helper component on the same node then makes the controller take
 * over when it starts.
 */
#include "general_hospital/scenes/sound_bank.h"

namespace general_hospital {
namespace {

// In the order of SoundController::Clip.
constexpr std::array<const char*, SoundController::kClipCount> kClips{"shell/cotton_rub",
                                                                      "shell/spray",
                                                                      "general_hospital/plier",
                                                                      "shell/bandage",
                                                                      "shell/sparkle",
                                                                      "general_hospital/tray_drop",
                                                                      "general_hospital/laser",
                                                                      "general_hospital/drop",
                                                                      "general_hospital/ointment",
                                                                      "shell/needle_in",
                                                                      "general_hospital/suck",
                                                                      "general_hospital/tube",
                                                                      "shell/stitch",
                                                                      "shell/button_tap",
                                                                      "shell/settings_click",
                                                                      "shell/good_job",
                                                                      "general_hospital/shower",
                                                                      "general_hospital/ouch",
                                                                      "general_hospital/pop"};

// Looks the controller up on its own node, so it has to be added to a node that carries a
// SoundController.
class TakeOverAtStart final : public Component {
  void OnStart() override { node().Require<SoundController>().TakeOver(); }
};

}  // namespace

SoundController& AddSoundBank(Scene& scene) {
  Node& node = scene.Child("SoundController");
  auto& bank = node.Add<SoundController>();
  // If kClipCount grows without a new name in kClips, the code still compiles and the last entry
  // read here is null; a name too many does not compile.
  for (int clip = 0; clip < SoundController::kClipCount; ++clip) bank.sounds[clip] = kClips[clip];
  bank.aud = bank.AddSource({});
  // Added last, so that the clip slots and the audio source are already set when its start hook
  // calls TakeOver.
  node.Add<TakeOverAtStart>();
  return bank;
}

}  // namespace general_hospital
