#include "dentist/selection/scenes/selection_scene.h"

#include "dentist/common/scenes/overlays.h"
#include "dentist/selection/new_selection_manager.h"
#include "kit/kit.h"
#include "shell/scene_names.h"
#include "shell/scenes/fixtures.h"
#include "shell/scenes/popups.h"

namespace dentist {

using kit::OnClick;
using Manager = NewSelectionManager;

void BuildSelection(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  kit::Sky(canvas);
  auto& manager = canvas.Child("Selection").Add<Manager>();
  manager.playerParent = canvas.Child("Strip");
  for (int i = 0; i < kLevelCount; ++i) {
    Node& card = kit::LevelCard(*manager.playerParent, i + 1, "kit/coin", {.size = {400, 380}});
    card.At(i / 2 * Manager::kPageWidth, i % 2 ? -220 : 180);
    OnClick(card).Add(manager, &Manager::SetGp, i + 1);
    if (i == 0) OnClick(card).Add(manager, &Manager::SelectCharacterOfCommon, 0);
    if (i > 0) OnClick(card).Add(manager, &Manager::SelectCharacterOfMain, i - 1);
    manager.levels.push_back(card);
  }
  OnClick(kit::RoundButton(canvas, "Forward", kit::icon::kRight).At(290, 0))
      .Add(manager, &Manager::Forward);
  OnClick(kit::RoundButton(canvas, "Backward", kit::icon::kLeft).At(-290, 0))
      .Add(manager, &Manager::Backward);
  OnClick(kit::RoundButton(canvas, "Hub", kit::icon::kBack).At(kit::kTopLeftButton))
      .Add(AddSettingsFan(canvas, {-290, -450}), &SettingButtonsScript2::HomeButtonClick,
           shell::kHubScene);
  shell::AddExitPopup(canvas);
  manager._fade = canvas.Parent()->Descendant("Fader")->Require<Fade_Dentist>();
  manager.loadingGO = kit::LoadingPanel(scene.Canvas(kScreenSize, "AboveTheFader"));
}

}  // namespace dentist
