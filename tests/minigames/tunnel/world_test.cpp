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

}  // namespace
}  // namespace tunnel
