/*
 * Builds the kit's loading panel under a canvas and gives its progress bar and three dots to a
 * LoadingScript on that panel.
 */
#include "general_hospital/scenes/loading_panel.h"

#include "general_hospital/loading_script.h"
#include "kit/kit.h"

namespace general_hospital {

Node& AddLoadingPanel(Node& canvas) {
  Node& panel = kit::LoadingPanel(canvas);
  auto& script = panel.Add<LoadingScript>();
  script.bar2 = kit::LoadingProgress(panel);
  script.bar2->SetFillAmount(0);
  // The dots stand at x -50, 0 and 50, hidden at first as the bar is empty.
  Ref<Node>* dots[] = {&script.dot1, &script.dot2, &script.dot3};
  for (int i = 0; i < 3; ++i) {
    *dots[i] = panel.Sprite(fmt::format("Dot{}", i + 1), "kit/coin")
                   .At(-50 + 50 * i, -160)
                   .Scaled(0.3f)
                   .Hidden();
  }
  return panel;
}

}  // namespace general_hospital
