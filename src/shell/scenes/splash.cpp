/*
 * Builds the first screen: the services, told this scene's name and the main menu's as the next,
 * then the logo over a row of patients. It also starts decoding the main menu's pictures.
 */
#include "kit/kit.h"
#include "services/scenes/services_scene.h"
#include "shell/scene_names.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/logo.h"
#include "shell/scenes/screens.h"
#include "shell/screens/splash_manager.h"

namespace shell {
namespace {

void HappyPatients(Node& canvas) {
  for (int patient = 1; patient <= kit::kPatientCount; ++patient) {
    // Patient 3 stands in the middle. Patient 1 has place -2, so x -268, y -230 + 56 = -174 and a
    // turn of -10: the row curves up and leans outwards.
    const int place = patient - 3;
    Node& portrait = canvas.Sprite("Patient", kit::Portrait(patient, kit::Mood::Happy));
    portrait.At(place * 134, -230 + place * place * 14).Scaled(0.47f).Turned(place * 5);
    kit::Bob(portrait, {0, 18}, 0.45f).options.delay = patient * 0.12f;
  }
}

}  // namespace

void BuildSplash(Scene& scene) {
  services::BuildServices(scene, kSplashScene, kMainMenuScene);
  Node& canvas = kit::Canvas(scene);
  canvas.Add<SplashManager>();
  kit::Sky(canvas);
  Logo(canvas).At(0, 90);
  HappyPatients(canvas);
  MainMenuAhead(canvas);
  AddHubFader(scene);
}

}  // namespace shell
