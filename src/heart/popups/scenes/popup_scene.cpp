#include "heart/popups/scenes/popup_scene.h"

#include "heart/common/constans.h"
#include "heart/popups/scenes/close_up.h"
#include "shell/fade.h"
#include "shell/scenes/fixtures.h"

namespace heart {
namespace {

// The room is never seen on its own before its operation: the curtain that the level came in
// under stays up until the operation's own fade is at its darkest, so that the loading curtain
// goes straight over into the close-up.
class CurtainUntilOpen : public Component {
 public:
  void Lift() { CallAfter(shell::Fade::kDarkAfter + 0.05f, &CurtainUntilOpen::Hide); }

 private:
  void Hide() { node().SetActive(false); }
};

void AddCurtain(const OperatingRoom& room) {
  Node& curtain = room.canvas.Child("Curtain");
  shell::DressAsCurtain(curtain);
  room.manager.onOpenPopup.Add(curtain.Add<CurtainUntilOpen>(), &CurtainUntilOpen::Lift);
}

}  // namespace

void BuildPopupSurgeries(Scene& scene) {
  const OperatingRoom room = BuildOperatingRoom(scene);
  room.onChest.Child("Sew").Add<HS_Sew>();
  // Above the window, where she hides nothing of the heart, unless the repair's pump is there.
  auto& nurse = room.manager._descriptionPopup_Potion->node().Require<PositionTweener>();
  if (Constans::GP_NO != 8) nurse.from.y = nurse.to.y = kit::kTopLeftButton.y;
  auto& popups = room.canvas.Add<HS_PopupManager>();
  room.manager.onOpenPopup.Add(popups, &HS_PopupManager::OpenPopup);
  if (Constans::GP_NO == 6) close_up::AddHeartBlock(room, popups);
  if (Constans::GP_NO == 7) close_up::AddAorticValve(room, popups);
  if (Constans::GP_NO == 8) close_up::AddHeartRepair(room, popups);
  AddTimer(room);
  AddCurtain(room);
}

}  // namespace heart
