#pragma once

#include "engine/engine.h"

namespace foot {

// The end of every foot level: stores the key of the next level, tells analytics, and shows the
// panel, whose OK leads back to the selection and whose home button to the hub. It pays nothing.
class LastPopup final : public Component {
 public:
  int level = 1;  // the level that this scene plays, 1 to 12
  Ref<Node> FinishPop;
  int currentLevel = 0;  // the level the events name

  void LastPopUpScaleUp();
  void CheckLevelLock();
  // The level is done and the popup is on its way: the patient may smile before it shows.
  bool IsComing() const { return coming_; }
  void OkClicked();
  // The popup's home button: straight back to the hospital's hub.
  void HomeClicked();

 private:
  void OnStart() override;
  Routine PopUpScaleUp();
  void Log(const char* stage) const;

  bool coming_ = false;
};

}  // namespace foot
