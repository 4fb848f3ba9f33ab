// The bone board's screws, put into the plate's holes, and the screwdriver that comes after them.
#include "foot/clinic_test.h"
#include "foot/tool_dirt/messages.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/xray.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class BoneFixingTest : public ClinicTest {
 protected:
  // The board open on the broken leg, the x-ray and the tongs done with and gone from the tray.
  void Open() {
    Enter("2-FingerBreakGameplay");
    Named("LeftLegTools").SetActive(false);
    Named("LeftLeg").SetActive(false);
    Named("RightLeg").SetActive(true);
    Named("RightLegTools").SetActive(true);
    Named("BoneBreakPanel").SetActive(true);
    Named("XRay").SetActive(false);
    Named("SettingTweezer").SetActive(false);
  }
  // The same with the plate on the bone, its screws in their tray.
  void PlateOn() {
    Open();
    Named("BonePlate").SetActive(false);
    Named("FixedPlate").SetActive(true);
    Named("ScrewTray").SetActive(true);
    RunSeconds(0.5f);
  }

  static Node* OpenHole() {
    return FindNodeWhere([](Node& node) {
      const Collider* trigger = node.Get<Collider>();
      return node.name == "Hole" && node.IsActive() && trigger && trigger->IsEnabled();
    });
  }
  static Node* ScrewInTray() {
    return FindNodeWhere([](Node& node) {
      const auto* controller = node.Get<MoveTool_Controller>();
      return node.name == "Screw" && node.IsActive() && controller && controller->IsWaiting();
    });
  }
  // A screw taken up from the tray, whichever the finger meets there, brought onto the next hole
  // and let go there.
  void PutIn(Node& screw) {
    Lift(screw);
    RunFrames(1);
    Node* held = FindNodeWhere([](Node& node) {
      const auto* controller = node.Get<MoveTool_Controller>();
      return node.name == "Screw" && controller && controller->isBegin;
    });
    ASSERT_TRUE(held) << "no screw taken up";
    Node* hole = OpenHole();
    ASSERT_TRUE(hole);
    Aim(*held, *hole);
    RunFrames(3);
    Release();
  }
};

// It was: once the plate was on the bone, its tray stood empty and slid away before the screws'
// came up in theirs. Now pictures of the screws lie in that tray from the moment the plate is on,
// and the screws come in their place.
TEST_F(BoneFixingTest, TheScrewsLieInThePlatesTrayFromTheMomentItIsOn) {
  Open();
  Node& plate = Named("BonePlate");
  plate.SetActive(true);
  SendByName(plate, "MoveIn");
  RunSeconds(1);
  Lift(plate);
  RunFrames(1);
  Aim(plate, Named("PlatePlace"));
  RunFrames(3);
  Release();
  ASSERT_TRUE(Named("FixedPlate").IsActive()) << "the plate did not go on";
  Node& tray = Named("Tray");
  const Vec3 place = tray.LocalPosition();
  Node& screws = Named("ScrewTray");
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    const bool lying = screws.IsActive() || Named("WaitingScrew").image().IsEnabled();
    ASSERT_TRUE(lying) << "the tray stands empty, frame " << frame;
    ASSERT_GT(tray.image().ShownAlpha(), 0.99f) << "frame " << frame;
    ASSERT_LT(Apart(tray.LocalPosition(), place), 1) << "the tray leaves, frame " << frame;
    RunFrames(1);
  }
  EXPECT_TRUE(screws.IsActive()) << "the screws never came";
}

// It was: once the last screw had dropped into its hole, the tray it came from stood empty for
// two seconds before the screwdriver's came up. Now the screwdriver lies in that tray from the
// moment the last screw is in, until it is handed in there.
TEST_F(BoneFixingTest, TheScrewdriverLiesInTheTrayFromTheMomentTheLastScrewIsIn) {
  PlateOn();
  for (int screw = 0; screw < 2; ++screw) {
    Node* next = ScrewInTray();
    ASSERT_TRUE(next) << screw;
    ASSERT_NO_FATAL_FAILURE(PutIn(*next));
    if (screw == 0) {
      EXPECT_FALSE(Named("WaitingScrewdriver").image().IsEnabled()) << "before its turn";
      RunSeconds(2);
    }
  }
  ASSERT_FALSE(OpenHole()) << "a screw did not go in";
  Node& tray = Named("Tray");
  Node& waiting = Named("WaitingScrewdriver");
  Node& driver = Named("Screwdriver");
  RunFrames(2);
  for (int frame = 0; frame < kFramesPerSecond * 4 && !driver.IsActive(); ++frame) {
    ASSERT_TRUE(waiting.image().IsEnabled()) << "the tray stands empty, frame " << frame;
    ASSERT_GT(tray.image().ShownAlpha(), 0.99f) << "the screwdriver without its tray, " << frame;
    RunFrames(1);
  }
  EXPECT_TRUE(driver.IsActive()) << "never handed in";
}

// It was: the board went at the brightest of a pale wash over the whole room and its buttons, and
// the bare leg showed for a moment before the cast. Now nothing washes the room, and from the frame
// the board goes its x-ray lies on the leg, lifting off from the toes up as the cast goes on.
TEST_F(BoneFixingTest, TheBoardsXRayLiftsOffTheLegAsTheCastGoesOn) {
  PlateOn();
  Node& board = Named("BoneBreakPanel");
  Node& cast = Named("LegCast");
  const Image& wash = Named("Dim").image();
  board.Send(&BoneBreakPanelScript::DisableBoneBreakPanel, 0);
  bool filmSeen = false;
  for (int frame = 0; frame < kFramesPerSecond * 3; ++frame) {
    RunFrames(1);
    ASSERT_TRUE(!wash.IsEnabled() || wash.Size().x * wash.ShownAlpha() == 0)
        << "the room is washed, frame " << frame;
    const bool boardSeen = board.IsActive() && board.LocalScale().x > 0;
    Node* film = FindNode("MendedFilm");
    filmSeen = filmSeen || film;
    if (filmSeen) continue;
    ASSERT_TRUE(boardSeen) << "the bare leg shows between the board and the cast, frame " << frame;
    ASSERT_FALSE(cast.IsActive()) << "the cast is on under the board, frame " << frame;
  }
  EXPECT_TRUE(filmSeen) << "the board never went";
  EXPECT_TRUE(cast.IsActive());
  EXPECT_FALSE(FindNode("MendedFilm")) << "the x-ray stays on the leg";
}

}  // namespace
}  // namespace foot::tool_dirt
