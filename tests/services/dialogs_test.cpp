/*
 * Builds four kinds of dialog under each orientation in a table and checks which of their two
 * layouts is switched on. The orientation is set first, then the dialog is built hidden, given its
 * layouts and activated, which makes it choose.
 */
#include "services/dialogs.h"
#include "services_test.h"

namespace services {
namespace {

// How each notice picks its layout: the dialogs read "landscape" differently.
TEST_F(ServicesTest, EachDialogShowsTheLayoutThatFitsHowTheScreenIsHeld) {
  struct Case {
    Orientation held;
    bool noInternetWide, rateUsWide, trackingWide, customTrackingWide;
  };
  // The last row tells the dialogs apart best: LandscapeRight is wide for the rate-us and tracking
  // dialogs but not for the other two.
  const Case cases[] = {
      {Orientation::Portrait, false, false, false, false},
      {Orientation::PortraitUpsideDown, false, false, true, false},
      {Orientation::LandscapeLeft, true, true, true, true},
      {Orientation::LandscapeRight, false, true, true, false},
  };
  for (const Case& c : cases) {
    Configuration().orientation = c.held;
    // The type_identity argument carries the dialog's type, so the lambda can be called without
    // spelling out its template argument.
    auto shows = [&]<class Dialog>(std::type_identity<Dialog>) {
      OrientedDialog* dialog = nullptr;
      BuildCanvas([&](Node& canvas) {
        Node& root = canvas.Child("Dialog").Hidden();
        dialog = &root.Add<Dialog>();
        dialog->portrait = root.Child("Portrait").Hidden();
        dialog->landscape = root.Child("Landscape").Hidden();
      });
      dialog->node().SetActive(true);
      // Looking at the landscape layout alone would miss both being on, or neither.
      EXPECT_NE(dialog->portrait->IsSwitchedOn(), dialog->landscape->IsSwitchedOn());
      return dialog->landscape->IsSwitchedOn();
    };
    SCOPED_TRACE(static_cast<int>(c.held));
    EXPECT_EQ(shows(std::type_identity<NoInternetDialog>{}), c.noInternetWide);
    EXPECT_EQ(shows(std::type_identity<RateUsOrientationManager>{}), c.rateUsWide);
    EXPECT_EQ(shows(std::type_identity<ATTDialog>{}), c.trackingWide);
    EXPECT_EQ(shows(std::type_identity<CustomATT>{}), c.customTrackingWide);
  }
}

}  // namespace
}  // namespace services
