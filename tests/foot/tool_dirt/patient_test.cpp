// The patient's face in her frame above the leg, as the leg is mended.
#include "foot/clinic_test.h"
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

}  // namespace
}  // namespace foot::tool_dirt
