/*
 * Builds the selection screen: the shelf of patients, the grid of level cards, the corner buttons,
 * and the gift, loading and exit panels. Each manager is made before its buttons, which are then
 * pushed into its lists in number order, so patient or level n is found at index n - 1. A tap
 * carries that number to the manager. The chosen patient is read from Constans::CHAR_NO only while
 * building, which is why a new choice needs the scene loaded again.
 */
#include "heart/selection_angina/scenes/selection_scene.h"

#include "heart/common/constans.h"
#include "heart/common/scenes/overlays.h"
#include "heart/selection_angina/selection/character_sel_manager.h"
#include "heart/selection_angina/selection/reward_pop_up.h"
#include "heart/selection_angina/selection/selection_manager.h"
#include "kit/kit.h"
#include "shell/scene_names.h"
#include "shell/scenes/popups.h"

namespace heart {
namespace {

using kit::Hue;
using kit::OnClick;

// Lets a strip slide in from the right, at height `y`.
Node& Sliding(Node& strip, float y) {
  // Both ends have the same height, so only x moves, from 720 to 0. The tweener waits switched off
  // until a manager's Assigne_Postion hands the strip to SlideStrip.
  strip.Add<PositionTweener>(
      Vec3{720, y}, Vec3{0, y},
      TweenerOptions{.time = 0.6f, .ease = Ease::OutCubic, .enabled = false});
  return strip;
}

// Call it once for each patient, in rising order from 1: the manager's three lists are filled by
// push_back and later read at patient - 1.
void AddPatientButton(Node& strip, CharacterSelManager& manager, int patient) {
  constexpr Vec2 kSize{128, 150};
  const bool chosen = patient == Constans::CHAR_NO;
  // Patient 3 takes the middle and the others stand 132 apart: patient 1 is at -264 and patient 5
  // at 264.
  Node& seat = strip.Child(fmt::format("Seat{}", patient)).At((patient - 3) * 132, 0);

  Node& button = kit::BlankButton(seat, fmt::format("Patient{}", patient), kSize);
  Node& face = kit::FaceOf(button);
  if (chosen) face.Sprite("Halo", "heart/selection/chosen_halo").At(0, -12).Scaled(0.92f);
  const kit::Mood mood = chosen ? kit::Mood::Happy : kit::Mood::Calm;
  Node& portrait = face.Sprite("Portrait", kit::Portrait(patient, mood)).At(0, 4).Scaled(0.44f);
  if (chosen) kit::Sway(portrait, 4, 0.9f);
  OnClick(button).Add(manager, &CharacterSelManager::CharacterClicked, patient);
  manager.chars.push_back(button.Require<Button>());
  // Every patient starts closed. CharacterSelManager::Open makes the button work and takes away
  // the lock and the video button.
  manager.chars.back()->interactable = false;

  manager.locked.push_back(seat.Sprite("Lock", "kit/lock").At(-32, -48).Scaled(0.5f).Turned(8));
  // As large as the patient's button and in the same seat, so a tap on a closed patient offers the
  // video. Once Open has hidden it, taps reach the patient.
  Node& video = kit::BlankButton(seat, fmt::format("Unlock{}", patient), kSize);
  Node& badge = kit::FaceOf(video).Sprite("Badge", kit::InHue("round", Hue::Purple));
  badge.At(28, -50).Scaled(0.54f).Sprite("Icon", kit::icon::kVideo);
  OnClick(video).Add(manager, &CharacterSelManager::OfferVideoFor, patient);
  manager.rewarded_buttons.push_back(video);
}

CharacterSelManager& AddPatientStrip(Node& canvas) {
  Node& shelf = canvas.Sprite("Shelf", "heart/selection/patient_shelf").At(0, 310);
  auto& manager = shelf.Add<CharacterSelManager>();
  Node& strip = shelf.Child("Strip");
  manager.Postion_Object = Sliding(strip, 4);
  // All five fit on the shelf, so the strip comes to rest in the middle for each.
  manager.Postions.assign(kPatientCount, 0);
  for (int patient = 1; patient <= kPatientCount; ++patient) {
    AddPatientButton(strip, manager, patient);
  }
  return manager;
}

SelectionManager& AddLevelCards(Node& canvas) {
  // One caption for each level, in level order; the loop below reads as many as kLevelCount says,
  // so the two must agree.
  constexpr std::array kCaptions{"Check-up", "Pressure", "Stent",  "Surgery",  "Open up",
                                 "Artery",   "Valve",    "Repair", "New heart"};
  constexpr std::array kRowHues{Hue::Pink, Hue::Blue, Hue::Teal};
  // Short enough to leave room above the gear for the music button.
  Node& grid = canvas.Child("Levels").At(0, 106);
  auto& manager = grid.Add<SelectionManager>();
  // The grid slides in at the height it was just given, 106, so it does not shift up or down.
  manager.Postion_Object = Sliding(grid, grid.LocalPosition().y);
  manager.Postions.assign(kLevelCount, 0);
  for (int i = 0; i < kLevelCount; ++i) {
    const int level = i + 1;
    // Only level 1 is built open. SelectionManager::CheckLevelLock unlocks the others from the
    // saved progress when it starts.
    Node& card = kit::LevelCard(
        grid, level, fmt::format("heart/selection/emblem_{}", level),
        {.hue = kRowHues[i / 3], .size = {210, 196}, .caption = kCaptions[i], .locked = level > 1});
    // Three columns around the middle, and rows going down. The integer division comes first: i =
    // 5 gives column 1 and row 1, so the card of level 6 is at (226, -204).
    card.At((i % 3 - 1) * 226, i / 3 * -204);
    OnClick(card).Add(manager, &SelectionManager::GamePlayClicked, level);
    manager.levels.push_back(card);
  }
  return manager;
}

void AddGift(Node& canvas) {
  Node& shade = kit::Shade(canvas, "GiftPopup").Hidden();
  kit::Rays(shade, 330);
  Node& gift = kit::BlankButton(shade, "Gift", {280, 320});
  kit::FaceOf(gift).Sprite("Box", "heart/selection/gift_box").At(0, -30);
  // RewardPopUp::GiftClick finds the lid as child 1 and the words as child 2, so nothing may be
  // added to the gift ahead of them or between them. The first keyframe equals the resting place,
  // which keeps the lid from jumping as it opens.
  gift.Sprite("Lid", "heart/selection/gift_lid")
      .At(0, 56)
      .Add<KeyframeAnimation>(Keyframes{.position = {{0, {0, 56}}, {0.5f, {-170, 170}}},
                                        .degrees = {{0, 0}, {0.5f, 40}}},
                              Loop::Once)
      .SetEnabled(false);
  Node& words = kit::Title(gift, "Hooray!", 96, Hue::Gold);
  kit::PopIn(words, 0.6f);
  words.Add<PositionTweener>(Vec3{0, 40}, Vec3{0, 330},
                             TweenerOptions{.time = 0.6f, .ease = Ease::OutQuad, .enabled = false});
  // The pulse is off while the gift grows from scale 0; RewardPopUp::ShowGift switches it on
  // afterwards.
  kit::Pulse(gift).SetEnabled(false);
  OnClick(gift).Add(gift.Scaled(0).Add<RewardPopUp>(), &RewardPopUp::GiftClick);
}

}  // namespace

void BuildSelection(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  canvas.Sprite("Backdrop", "heart/selection/backdrop");
  kit::Title(canvas, "Heart Clinic", 66, Hue::Red).At(0, 468);
  // Patients come before levels: CharacterSelManager reads OpenedNewSceane when it starts, and
  // SelectionManager clears it when it starts.
  CharacterSelManager& patients = AddPatientStrip(canvas);
  SelectionManager& levels = AddLevelCards(canvas);

  SettingsButton& settings = AddSettingsCorner(canvas, shell::kHubScene);
  settings.music_offset = 110;
  OnClick(kit::RoundButton(canvas, "Hub", kit::icon::kBack).At(kit::kTopLeftButton))
      .Add(settings, &SettingsButton::HomeButtonClick, std::string(shell::kHubScene));
  OnClick(kit::RoundButton(canvas, "Rate", kit::icon::kStar, Hue::Gold).At(kit::kTopRightButton))
      .Add(settings, &SettingsButton::RateButtonClick);

  AddGift(canvas);
  // One panel serves both managers: the patients show it while the newest one is chosen
  // automatically, the levels while a level loads.
  patients.FadeImage = levels.loading_screen = kit::LoadingPanel(canvas);
  shell::AddExitPopup(canvas);
}

}  // namespace heart
