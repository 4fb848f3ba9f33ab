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

// It was: at the change of legs her frame glided through the middle of the screen over the empty
// bed. Now it stays whole in her corner, at its own size, until the coming leg lies in its place,
// and only then crosses to the other corner.
TEST_F(PatientTest, HerFrameWaitsInItsCornerUntilTheComingLegIsInPlace) {
  // The leg levels' canvas.
  constexpr float kCanvasWidth = 720;
  Enter("4-KanchGameplay");
  RunFrames(2);
  Node& patient = Find<SlideCharacter>()->node();
  Node& frame = patient.ChildAt(0);
  // Across the canvas, from its middle.
  const auto across = [&] { return patient.Parent()->WorldToLocal(frame.Position()).x; };
  const float size = frame.LocalScale().x;
  const float corner = across();
  ASSERT_LT(corner, -100) << "not in the left corner";
  auto& legs = *ManagerLegsSwipe::_instance;
  legs.LevelComplete(false);
  for (int frames = 0; legs.moving; ++frames) {
    ASSERT_LT(frames, 200) << "the swap never ends";
    RunFrames(1);
    EXPECT_NEAR(frame.LocalScale().x, size, 0.001f) << "frame " << frames;
    EXPECT_NEAR(across(), corner, 3) << "off its corner before the leg is in, " << frames;
  }
  RunSeconds(0.5f);
  EXPECT_NEAR(across(), -corner, 1) << "not in the other corner";
  // Whole on the screen, its frame's right side inside the canvas's right edge.
  float right = -1e9f;
  std::function<void(Node&)> widest = [&](Node& node) {
    if (const auto* picture = node.Get<Image>(); picture && picture->IsEnabled()) {
      const Vec3 edge = patient.Parent()->WorldToLocal(
          node.LocalToWorld(Vec3{picture->Area().max.x, picture->Area().max.y, 0}));
      right = std::max(right, edge.x);
    }
    for (int i = 0; i < node.ChildCount(); ++i) widest(node.ChildAt(i));
  };
  widest(frame);
  EXPECT_LE(right, kCanvasWidth / 2) << "cut off by the screen's edge";
}

}  // namespace
}  // namespace foot::tool_dirt
