#include "minigames/hyper/scenes/game_scene.h"

#include "minigames/hyper/camera_shaker.h"
#include "minigames/hyper/care_sound.h"
#include "minigames/hyper/scenes/parts.h"

namespace hyper {
namespace {

// Camera size 6.4 at 100 pixels to a unit: one texel to a screen pixel.
constexpr float kCameraSize = 6.4f;
constexpr float kCameraZ = -10;

// It gives a little jolt as a splinter comes out.
CameraShaker& MainCamera(Scene& scene) {
  Node& eye = scene.Child("MainCamera").At({0, 0, kCameraZ}).Tagged("MainCamera");
  auto& camera = eye.Add<Camera>();
  camera.size = kCameraSize;
  camera.clearColor = Color::Hex(0xdff4f1);
  auto& shaker = eye.Add<CameraShaker>();
  // Small, since the camera stays where a shake leaves it.
  shaker.bigRadius = 0.03f;
  shaker.smallRadius = 0.01f;
  shaker.bigSpeed = 6;
  shaker.smallSpeed = 14;
  shaker.ShakeTime = 0.3f;
  return shaker;
}

std::vector<Level_Hyper> DesignedLevels() {
  using enum ToolName;
  return {{{Soap, Water}},
          {{Trimmer, NailCutter}},
          {{NailCutter, Scrubber, Tweezer}},
          {{Glass, Pin}},
          {{Soap, Water, Trimmer, Tweezer, Glass, Pin}}};
}

}  // namespace

void BuildGame(Scene& scene) {
  // One of the five children; the foot and the hand are theirs.
  const int patient = 1 + RandomInt(0, 5);
  const auto own = [patient](std::string_view picture) {
    return Art(fmt::format("{}_{}", picture, patient));
  };
  Node& sound = scene.Child("Sound");
  auto& bank = sound.Add<CareSound>();
  bank.music = bank.AddSource("minigames/hyper/music");
  CameraShaker& shaker = MainCamera(scene);

  Node& world = scene.Child("World").Scaled(kArtScale);
  world.Sprite("Backdrop", Art("backdrop")).At({0, 0, 5});
  Node& fakeFoot = world.Sprite("FakeFoot", own("foot_front"))
                       .At(kPatientPlace.x, kPatientPlace.y)
                       .Scaled(kPatientScale)
                       .Hidden();
  Node& fakeHand = world.Sprite("FakeHand", own("hand"))
                       .At(kPatientPlace.x, kPatientPlace.y)
                       .Scaled(kPatientScale)
                       .Hidden();

  Node& footGame = world.Child("FootGame").Hidden();
  auto& foot = footGame.Add<GameManager_Hyper>();
  foot.levels = DesignedLevels();
  foot.footFront = own("foot_front");
  foot.footBack = own("foot_back");
  foot.footRenderer = footGame.Sprite("Foot", own("foot_front"))
                          .At(kPatientPlace.x, kPatientPlace.y)
                          .Scaled(kPatientScale)
                          .Hidden();
  foot.fakePicture = fakeFoot;
  BuildFoot(footGame, foot, shaker);

  Node& handGame = world.Child("HandGame").Hidden();
  auto& hand = handGame.Add<ToolsManager>();
  // The hand comes after the designed foot levels, as one more designed level.
  hand.designedLevels = static_cast<int>(foot.levels.size()) + 1;
  hand.hand = handGame.Sprite("Hand", own("hand"))
                  .At(kPatientPlace.x, kPatientPlace.y)
                  .Scaled(kPatientScale)
                  .Hidden();
  hand.fakePicture = fakeHand;
  BuildHand(handGame, hand);

  AddGuide(world);

  Node& choice = scene.Child("BodyParts");
  auto& parts = choice.Add<GameManager_BodyParts>();
  parts._footManager = footGame;
  parts._handManager = handGame;

  // From the pause panel, the foot's home is the hub; the hand's starts the game afresh.
  const Action pauseHome = [] {
    if (ToolsManager* hand = ToolsManager::Instance()) return hand->Reload();
    UIController_Hyper::instance->MainMenu();
  };
  auto& ui = BuildScreens(scene, {[] {
                            if (LevelFlow* flow = LevelFlow::Running()) flow->StartLevel();
                          }},
                          pauseHome, patient);
  ui.fakeFoot = fakeFoot;
}

}  // namespace hyper
