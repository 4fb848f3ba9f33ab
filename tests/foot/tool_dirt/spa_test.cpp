// The foot spa's massage and the swab that comes home dirty.
#include "foot/clinic_test.h"
#include "foot/tool_dirt/finishing_tools.h"

namespace foot::tool_dirt {
namespace {

class SpaTest : public ClinicTest {};

// It was: the aches lay only on the upper shin, and the roller turned at the ankle over bare skin
// while they faded. Now an ache lies under the roller at both ends of its way, where it stops.
TEST_F(SpaTest, TheRollerStopsOnAnAcheAtBothEndsOfItsWay) {
  Enter("6-PedicureGameplay");
  Node& leg = Named("RightLeg");
  // As it lies once the legs have changed.
  leg.SetLocalPosition(Named("LeftLeg").LocalPosition());
  Node& tired = *leg.Descendant("Tired");
  std::vector<Vec3> aches{leg.WorldToLocal(tired.ChildAt(0).Position())};
  for (int i = 0; i < tired.ChildCount(); ++i) {
    if (tired.ChildAt(i).name == "Ache")
      aches.push_back(leg.WorldToLocal(tired.ChildAt(i).Position()));
  }
  ASSERT_EQ(aches.size(), 3u);
  Node& slot = *Named("Massager").Parent();
  for (const Vec3 end : {MassagerToolScript::kHigh, MassagerToolScript::kLow}) {
    const Vec3 at = leg.WorldToLocal(slot.LocalToWorld(end));
    float nearest = 1e6f;
    for (const Vec3 ache : aches) nearest = std::min(nearest, glm::distance(at.xy(), ache.xy()));
    EXPECT_LT(nearest, 20) << "the roller stops on bare skin at " << at.x << ", " << at.y;
  }
}

// It was: the swab went home as white as it came after wiping mud off the leg. Now its bud shows
// what it took up from the first stroke, and keeps it on its way home.
TEST_F(SpaTest, TheSwabComesHomeWithTheMudItWiped) {
  Enter("5-ThumbBreakGameplay");
  Node& cotton = Named("Cotton");
  Image& soil = cotton.Descendant("Soil")->image();
  RunFrames(2);
  EXPECT_FALSE(soil.IsEnabled()) << "dirty before it wiped";
  EXPECT_TRUE(soil.picture.Name().ends_with("cotton_soil_mud"));
  Grab("Cotton");
  Node& mud = *Named("LeftLeg").Descendant("Sore");
  for (int stroke = 0; stroke < 3; ++stroke) {
    Aim(cotton, mud);
    RunFrames(3);
    Aim(cotton, mud, {0, 120});
    RunFrames(3);
  }
  Release();
  RunSeconds(1);
  EXPECT_TRUE(soil.IsEnabled()) << "white again at home";
  EXPECT_GT(soil.color.a, 0.4f);
}

}  // namespace
}  // namespace foot::tool_dirt
