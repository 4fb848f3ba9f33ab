#include "minigames/tunnel/scenes/world.h"
#include "tunnel_test.h"

namespace tunnel {
namespace {

// A model that cannot be drawn is silently left out of the picture.
TEST_F(TunnelTest, EveryToyCanBeDrawn) {
  EnterTunnel();
  for (const char* name : {"Character", "Board0", "Board1", "Board2", "Board3", "Ring", "Spiky",
                           "Blob", "Knobbly", "GermFace", "Gem", "EnergyCell", "Refill"}) {
    EXPECT_TRUE(Named(name).Require<MeshRenderer>().IsDrawable()) << name;
  }
}

// Seen down the tube, a germ or a gem in a slot stands clear of those in the slots beside it and
// of the one in its own slot a ring further on: no two ever read as one blob.
TEST_F(TunnelTest, ToysInNeighbouringSlotsNeverMeetSeenDownTheTube) {
  EnterTunnel();
  // The widest germ's reach across the tube, spikes and all.
  constexpr float kReach = 0.75f;
  for (const char* kind : {"Threat", "Pickup"}) {
    Node& segment = *Named("Ring").Parent();
    std::vector<Vec3> at;
    for (int i = 0; i < segment.ChildCount(); ++i) {
      Node& slot = segment.ChildAt(i);
      if (slot.name == std::string(kind) + "Slot") at.push_back(slot.ChildAt(0).Position());
    }
    ASSERT_EQ(at.size(), static_cast<std::size_t>(kSlots)) << kind;
    for (int slot = 0; slot < kSlots; ++slot) {
      const Vec3 a = at[slot], b = at[(slot + 1) % kSlots];
      EXPECT_GT(glm::length(glm::vec2(a.x - b.x, a.y - b.y)), 2 * kReach) << kind << slot;
    }
  }
}

}  // namespace
}  // namespace tunnel
