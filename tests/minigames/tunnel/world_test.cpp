#include <algorithm>
#include <cmath>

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

// Every run's germs come in a germ's colour, a teal or a purple through to a pink: never an orange
// or a yellow, which the shading turns to a brown, nor the green of a healed face.
TEST_F(TunnelTest, GermsAreNeverBrownNorGreen) {
  EnterTunnel();
  Colour& colour = Named("Colour").Require<Colour>();
  for (int run = 0; run < 500; ++run) {
    colour.GenerateColour();
    const Color c = colour.sharedThreatMaterial->color;
    const float high = std::max({c.r, c.g, c.b}), span = high - std::min({c.r, c.g, c.b});
    ASSERT_GT(span, 0.4f);
    float hue = high == c.r   ? (c.g - c.b) / span
                : high == c.g ? 2 + (c.b - c.r) / span
                              : 4 + (c.r - c.g) / span;
    hue = std::fmod(hue * 60 + 360, 360.f);
    EXPECT_TRUE((hue > 160 && hue < 200) || (hue > 260 && hue < 355)) << hue;
  }
}

}  // namespace
}  // namespace tunnel
