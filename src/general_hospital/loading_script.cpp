/*
 * Steps the loading bar's fill on a repeating call and cycles the three dots in a separate
 * routine.
 */
#include "general_hospital/loading_script.h"

namespace general_hospital {

void LoadingScript::OnCreate() { CallEvery(0.3f, 0.03f, &LoadingScript::LoadingBar); }

void LoadingScript::LoadingBar() {
  // The picture keeps its fill within 0 and 1.
  if (bar2->FillAmount() >= 1) return CancelCall(&LoadingScript::LoadingBar);
  // From empty, 112 steps of 0.009 fill it, about 3.4 seconds.
  bar2->SetFillAmount(bar2->FillAmount() + 0.009f);
}

Routine LoadingScript::LoadingTextAnim() {
  while (true) {
    for (const Ref<Node>& dot : {dot1, dot2, dot3}) {
      dot->SetActive(true);
      co_await Seconds(0.2f);
    }
    for (const Ref<Node>& dot : {dot1, dot2, dot3}) dot->SetActive(false);
  }
}

}  // namespace general_hospital
