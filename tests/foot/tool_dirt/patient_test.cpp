// The patient's face in her frame above the leg, as the leg is mended.
#include "foot/clinic_test.h"
#include "foot/tool_dirt/legs.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/support.h"
#include "kit/kit.h"

namespace foot::tool_dirt {
namespace {

class PatientTest : public ClinicTest {
 protected:
  // The face of the patient in view.
  static kit::Mood Mood() {
    const std::vector<kit::PatientFace*> faces = FindAll<kit::PatientFace>();
    EXPECT_EQ(faces.size(), 1u);
    return faces.empty() ? kit::Mood::Asleep : faces.front()->ShownMood();
  }
  static void Mend(Node& dirt) { dirt.Require<Collider>().SetEnabled(false); }
  // What is still to be treated on the leg in view.
  static std::vector<Node*> LeftOnTheLeg() {
    std::vector<Node*> left;
    Node& leg = Named("LeftLeg");
    for (int i = 0; i < leg.ChildCount(); ++i) {
      Node& dirt = leg.ChildAt(i);
      const Collider* trigger = dirt.Get<Collider>();
      if (dirt.IsActive() && dirt.Get<ToolDirtSupportScript>() && trigger && trigger->IsEnabled()) {
        left.push_back(&dirt);
      }
    }
    return left;
  }
};

// It was: she smiled for a moment as each problem went, while others were still on the leg. Now
// her face stays worried while anything is left to mend, and eases once the leg in view is clean;
// she laughs only once the other leg is mended too.
TEST_F(PatientTest, HerFaceStaysWorriedUntilTheLegIsCleanAndThenStaysEased) {
  Enter("4-KanchGameplay");
  RunFrames(2);
  EXPECT_EQ(Mood(), kit::Mood::Worried);
  const std::vector<Node*> left = LeftOnTheLeg();
  ASSERT_GE(left.size(), 2u);
  Mend(*left.front());
  RunFrames(2);
  EXPECT_EQ(Mood(), kit::Mood::Worried) << "eased with others left";
  RunSeconds(1.5f);
  EXPECT_EQ(Mood(), kit::Mood::Worried) << "eased with others left";
  for (Node* dirt : left) Mend(*dirt);
  RunFrames(2);
  EXPECT_EQ(Mood(), kit::Mood::Calm) << "the leg in view is clean";
  RunSeconds(2);
  EXPECT_EQ(Mood(), kit::Mood::Calm) << "the leg in view is clean, the other is not";
}

// It was: she smiled as the leg's last problem went while the tool that mended it still stood on
// the leg, as the ice bag on its bruise. Now her face eases only once the tool has lifted off.
TEST_F(PatientTest, HerFaceEasesOnlyOnceTheToolThatMendedItHasLiftedOff) {
  Enter("4-KanchGameplay");
  RunFrames(2);
  MoveTool_Controller* tool = nullptr;
  for (MoveTool_Controller* each : FindAll<MoveTool_Controller>()) {
    if (each->node().IsActive() && each->IsWaiting()) tool = each;
  }
  ASSERT_TRUE(tool);
  // Left standing up on the leg, out of its tray.
  const Vec3 home = tool->node().LocalPosition();
  tool->node().SetLocalPosition(home + Vec3{0, 300, 0});
  for (Node* dirt : LeftOnTheLeg()) Mend(*dirt);
  RunSeconds(0.5f);
  EXPECT_EQ(Mood(), kit::Mood::Worried) << "eased with the tool still on the leg";
  tool->node().SetLocalPosition(home);
  RunFrames(2);
  EXPECT_EQ(Mood(), kit::Mood::Calm) << "not eased with the tool back in its tray";
}

// It was: at the change of legs her frame glided over the empty bed, and then hopped over the new
// leg once it was in. Now it hops through the room between the two legs: at every frame it lies
// clear of the leg in view, at its own size, and it ends whole in the other corner.
TEST_F(PatientTest, HerFrameCrossesToTheOtherCornerClearOfBothLegs) {
  // The leg levels' canvas, and half the width of a leg's foot rest, as the leg's picture draws it.
  constexpr float kCanvasWidth = 720;
  constexpr float kRestHalf = 168;
  Enter("4-KanchGameplay");
  RunFrames(2);
  Node& patient = Find<SlideCharacter>()->node();
  Node& canvas = *patient.Parent();
  Node& frame = patient.ChildAt(0);
  // The frame's left and right edges across the canvas, from its middle.
  const auto edges = [&] {
    std::pair<float, float> seen{1e9f, -1e9f};
    std::function<void(Node&)> visit = [&](Node& node) {
      if (!node.IsActive()) return;
      if (const auto* picture = node.Get<Image>(); picture && picture->IsEnabled()) {
        const Rect area = picture->Area();
        for (const float x : {area.min.x, area.max.x}) {
          const float at = canvas.WorldToLocal(node.LocalToWorld(Vec3{x, area.min.y, 0})).x;
          seen = {std::min(seen.first, at), std::max(seen.second, at)};
        }
      }
      for (int i = 0; i < node.ChildCount(); ++i) visit(node.ChildAt(i));
    };
    visit(frame);
    return seen;
  };
  const float size = frame.LocalScale().x;
  const auto [left, right] = edges();
  ASSERT_LT(right, 0) << "not in the left corner";
  auto& legs = *ManagerLegsSwipe::_instance;
  legs.LevelComplete(false);
  float was = left;
  for (int frames = 0; legs.moving; ++frames) {
    ASSERT_LT(frames, 200) << "the swap never ends";
    RunFrames(1);
    EXPECT_NEAR(frame.LocalScale().x, size, 0.001f) << "frame " << frames;
    const auto [from, to] = edges();
    EXPECT_LT(std::abs(from - was), 60) << "it jumped, frame " << frames;
    was = from;
    for (const Ref<Node>& leg : {legs.leftLeg, legs.rightLeg}) {
      if (!leg->IsActive()) continue;
      const float x = canvas.WorldToLocal(leg->Position()).x;
      EXPECT_TRUE(to < x - kRestHalf || from > x + kRestHalf)
          << "over a leg, frame " << frames << ": " << from << " to " << to << ", leg at " << x;
    }
  }
  RunSeconds(0.5f);
  const auto [from, to] = edges();
  EXPECT_NEAR(from, -right, 1) << "not in the other corner";
  EXPECT_LE(to, kCanvasWidth / 2) << "cut off by the screen's edge";
  EXPECT_GT(from, kRestHalf) << "over the leg in its corner";
}

}  // namespace
}  // namespace foot::tool_dirt
