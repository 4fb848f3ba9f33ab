#include "heart/common/patient_animations.h"

#include "support/game_test.h"

namespace heart {
namespace {

using PatientAnimations = GameTest;

// Glides from one marker to the other in three seconds, then starts again from the first.
TEST_F(PatientAnimations, AGliderGoesBetweenItsMarkersForEver) {
  MoveToandFrom* glider = nullptr;
  Build([&](Scene& scene) {
    glider = &scene.Child("Glider").Add<MoveToandFrom>();
    glider->From = scene.Child("From").At(-2, 1);
    glider->To = scene.Child("To").At(4, 1);
  });
  glider->ShowMe();
  for (auto [seconds, x] : {std::pair{1.5f, 1.0f}, {1.5f, 4.0f}, {0.75f, -0.5f}}) {
    RunSeconds(seconds);
    EXPECT_NEAR(glider->node().Position().x, x, 0.1f) << "after " << seconds << " s more";
    EXPECT_NEAR(glider->node().Position().y, 1, 1e-4f);
  }
}

}  // namespace
}  // namespace heart
