// The patient's face in her frame above the leg, as the leg is mended.
#include "foot/clinic_test.h"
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
};

// It was: her face stayed worried while problem after problem went, until the very end. Now each
// problem that goes eases it for a moment, and a leg left clean keeps it eased; she laughs only
// once the other leg is mended too.
TEST_F(PatientTest, HerFaceEasesAsEachProblemGoesAndStaysEasedOnceTheLegIsClean) {
  Enter("4-KanchGameplay");
  RunFrames(2);
  EXPECT_EQ(Mood(), kit::Mood::Worried);
  std::vector<Node*> left;
  Node& leg = Named("LeftLeg");
  for (int i = 0; i < leg.ChildCount(); ++i) {
    Node& dirt = leg.ChildAt(i);
    const Collider* trigger = dirt.Get<Collider>();
    if (dirt.IsActive() && dirt.Get<ToolDirtSupportScript>() && trigger && trigger->IsEnabled()) {
      left.push_back(&dirt);
    }
  }
  ASSERT_GE(left.size(), 2u);
  Mend(*left.front());
  RunFrames(2);
  EXPECT_EQ(Mood(), kit::Mood::Calm) << "a problem went";
  RunSeconds(1.5f);
  EXPECT_EQ(Mood(), kit::Mood::Worried) << "others are left";
  for (Node* dirt : left) Mend(*dirt);
  RunSeconds(2);
  EXPECT_EQ(Mood(), kit::Mood::Calm) << "the leg in view is clean, the other is not";
}

// It was: she smiled as a problem went while the tool that mended it still stood on the leg, as
// the needle in a boil or the ice bag on its bruise. Now her face eases only once the tool has
// lifted off.
TEST_F(PatientTest, HerFaceEasesOnlyOnceTheToolThatMendedItHasLiftedOff) {
  Enter("4-KanchGameplay");
  RunFrames(2);
  Node* dirt = FindNodeWhere([](Node& node) {
    const Collider* trigger = node.Get<Collider>();
    return node.IsActive() && node.Get<ToolDirtSupportScript>() && trigger && trigger->IsEnabled();
  });
  ASSERT_TRUE(dirt);
  MoveTool_Controller* tool = nullptr;
  for (MoveTool_Controller* each : FindAll<MoveTool_Controller>()) {
    if (each->node().IsActive() && each->IsWaiting()) tool = each;
  }
  ASSERT_TRUE(tool);
  // Left standing up on the leg, out of its tray, as the ice bag on its bruise is.
  const Vec3 home = tool->node().LocalPosition();
  tool->node().SetLocalPosition(home + Vec3{0, 300, 0});
  Mend(*dirt);
  RunSeconds(0.5f);
  EXPECT_EQ(Mood(), kit::Mood::Worried) << "eased with the tool still on the leg";
  tool->node().SetLocalPosition(home);
  RunFrames(2);
  EXPECT_EQ(Mood(), kit::Mood::Calm) << "not eased with the tool back in its tray";
}

}  // namespace
}  // namespace foot::tool_dirt
