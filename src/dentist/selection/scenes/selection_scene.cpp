/*
 * Builds the level selection screen and wires its widgets to the components that run it. The
 * manager is made first, because the cards and the paging buttons bind to it. The cards fill its
 * strip and level list, and the page marks listen for its page turns. The rating popup hangs on
 * the settings fan's onRate event.
 */
#include "dentist/selection/scenes/selection_scene.h"

#include "dentist/common/scenes/overlays.h"
#include "dentist/selection/new_selection_manager.h"
#include "dentist/selection/page_marks.h"
#include "dentist/selection/rate_popu_up.h"
#include "kit/kit.h"
#include "shell/scene_names.h"
#include "shell/scenes/popups.h"

namespace dentist {
namespace {

using kit::Hue;
using kit::OnClick;
using Manager = NewSelectionManager;

void AddLevelCards(Node& canvas, Manager& manager) {
  // Captions and hues are both indexed by level - 1, so each list needs an entry for every level
  // up to kLevelCount.
  constexpr std::array kCaptions{"Check-up", "Sore gum", "Cavities", "Stains",
                                 "Puzzle",   "Germs",    "Braces",   "Tartar"};
  constexpr std::array kHues{Hue::Blue,  Hue::Pink, Hue::Orange, Hue::Purple,
                             Hue::Green, Hue::Blue, Hue::Purple, Hue::Red};
  manager.playerParent = canvas.Child("Strip");
  for (int level = 1; level <= kLevelCount; ++level) {
    const int i = level - 1;
    Node& card = kit::LevelCard(*manager.playerParent, level,
                                fmt::format("dentist/selection/emblem_{}", level),
                                {.hue = kHues[i], .size = {430, 400}, .caption = kCaptions[i]});
    // Two cards share a page, one above the other. Integer division gives the page and the
    // remainder gives the row: level 4 has i = 3, so it lands at x = 800, y = -214, the lower
    // place on the second page.
    card.At(i / 2 * Manager::kPageWidth, i % 2 ? -214 : 200);
    // Bound ahead of the choice, because SetGp does nothing once a level has been selected.
    OnClick(card).Add(manager, &Manager::SetGp, level);
    if (level == 1) {
      OnClick(card).Add(manager, &Manager::SelectCharacterOfCommon, 0);
    } else {
      // Treatment indexes begin at level 2: level 2 passes 0 and level 8 passes 6.
      OnClick(card).Add(manager, &Manager::SelectCharacterOfMain, level - 2);
    }
    manager.levels.push_back(card);
  }
}

void AddPaging(Node& canvas, Manager& manager) {
  auto& marks = canvas.Child("Pages").At(0, -566).Add<PageMarks>();
  marks.manager = manager;
  for (int page = 0; page < Manager::kPageCount; ++page) {
    // Centres the row of four: page 0 gives -1.5 * 66 = -99 and page 3 gives 99. The dots are
    // pushed in page order because PageMarks looks them up by page number.
    marks.dots.push_back(
        marks.node().Sprite("Dot", "dentist/selection/page_dot").At((page - 1.5f) * 66, 0));
  }
  marks.mark = marks.node().Sprite("Mark", "dentist/selection/page_mark");
  marks.backward = kit::RoundButton(canvas, "Backward", kit::icon::kLeft, Hue::Green).At(-290, -8);
  marks.forward = kit::RoundButton(canvas, "Forward", kit::icon::kRight, Hue::Green).At(290, -8);
  OnClick(*marks.backward).Add(manager, &Manager::Backward);
  OnClick(*marks.forward).Add(manager, &Manager::Forward);
  // The manager raises this after it has changed its page number, so the marks read the new page
  // while the strip is still gliding.
  manager.onPageTurned.Add(marks, &PageMarks::PageTurned);
}

RatePopuUp& AddRatePopup(Node& canvas) {
  // The panel is built at kAway, the place Leave returns it to, and waits there for Show.
  Node& panel = kit::Panel(canvas, {580, 600}, "RatePopup").At(RatePopuUp::kAway);
  panel.Pointer();
  kit::Ribbon(panel, "Rate us!", Hue::Teal).At(0, 300);
  panel.Sprite("Mascot", "dentist/selection/mascot").At(20, 64);
  for (int star = -2; star <= 2; ++star) {
    panel.Sprite("Star", "kit/star").At(star * 96, -130).image().SetSize({88, 88});
  }
  auto& popup = panel.Add<RatePopuUp>();
  // The popup slides the node it sits on, so the stars and buttons travel with it.
  popup.parent = panel;
  OnClick(kit::WideButton(panel, "RateNow", kit::icon::kStar, Hue::Green, "", 220).At(128, -290))
      .Add(popup, &RatePopuUp::Rate);
  OnClick(kit::WideButton(panel, "Later", kit::icon::kCross, Hue::Red, "", 220).At(-128, -290))
      .Add(popup, &RatePopuUp::Later);
  return popup;
}

}  // namespace

void BuildSelection(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  canvas.Sprite("Backdrop", "dentist/selection/backdrop");
  kit::Title(canvas, "Dentist", 88, Hue::Teal).At(0, 472);
  kit::Sway(canvas.Sprite("Mascot", "dentist/selection/mascot").At(274, -540).Scaled(0.66f), 6);
  auto& manager = canvas.Child("Selection").Add<Manager>();
  AddLevelCards(canvas, manager);
  AddPaging(canvas, manager);

  SettingButtonsScript2& settings = AddSettingsFan(canvas, {-292, -458});
  OnClick(kit::RoundButton(canvas, "Hub", kit::icon::kBack).At(kit::kTopLeftButton))
      .Add(settings, &SettingButtonsScript2::HomeButtonClick, shell::kHubScene);
  settings.onRate.Add(AddRatePopup(canvas), &RatePopuUp::Show);
  shell::AddExitPopup(canvas);

  // The fader stays dark until the level comes, so the loading panel lies over it.
  manager.loadingGO = kit::LoadingPanel(scene.Canvas(kScreenSize, "AboveTheFader"));
}

}  // namespace dentist
