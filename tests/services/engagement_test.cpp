/*
 * Covers what the services do around play: the no-internet dialog, the rating request, the forced
 * update, the daily reminder and outgoing links. The tests set the outcome or connection in
 * Configuration(), act through public calls or button taps, and read the result from recorded
 * events, the journal's calls or openedUrls. Where both outcomes of a flow matter, NewRun()
 * separates them, so counts start afresh.
 */
#include "services/gameplay_ads.h"
#include "services/links.h"
#include "services_test.h"

namespace services {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(ServicesTest, TheNoInternetDialogClosesAndComesBackAtTheNextFailedCheck) {
  Configuration().remote = {{"SDKEnableNoInternetCheck", "true"}};
  ReachMainMenu();
  Configuration().reachable = false;

  // Offline, no video may open and pay, so the reward callback running at all is a failure.
  ShowRewardedVideo([] { ADD_FAILURE(); });
  RunFrames(2);
  EXPECT_FALSE(IsShown("AdCard") || IsShown("VideoUnavailablePopup"));
  // A retry that still finds no connection leaves the dialog open, so it can be tapped again, and
  // each try is recorded.
  TapNode("NoInternetRetry");
  TapNode("NoInternetRetry");
  EXPECT_EQ(RecordedEvents("RetryInternetCheck").size(), 2u);
  TapNode("NoInternetClose");
  EXPECT_FALSE(IsShown("NoInternetDialog"));

  // Asking for an ad repeats the check and reopens the dialog. With the connection back, the retry
  // closes it.
  ShowInterstitial();
  Configuration().reachable = true;
  TapNode("NoInternetRetry");
  EXPECT_FALSE(IsShown("NoInternetDialog"));

  Configuration().reachable = false;
  ShowTopBanner();
  TapNode("NoInternetQuit");
  EXPECT_EQ(RecordedEvents("AppQuitNoInternet").size(), 1u);
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(ServicesTest, OfflineWithTheCheckOffAdCallsGoOn) {
  Configuration().reachable = false;
  ReachMainMenu();
  ShowTopBanner();
  RunFrames(2);
  EXPECT_TRUE(IsShown("AdBanner"));
  EXPECT_FALSE(IsShown("NoInternetDialog"));
  // Being offline is still recorded, although no dialog opens.
  EXPECT_EQ(RecordedEvents("NoInternetConnection").size(), 2u);
}

TEST_F(ServicesTest, ThePlayerIsAskedToRateAtOneLevelAndTheStoreFlowLaunchesOnce) {
  for (const bool launches : {true, false}) {
    NewRun();
    Configuration().reviewLaunch = launches ? Outcome::Ok : Outcome::Fails;
    ReachMainMenu();
    EXPECT_FALSE(Facade().ShowRateUsDialog(4));
    EXPECT_TRUE(Facade().ShowRateUsDialog(5));
    TapNode("RateUsRate");
    // This second request comes while the one from the button may still be under way, and it must
    // not launch the store flow again.
    Facade().openReviewDialogByGoogle();
    RunSeconds(1);

    EXPECT_FALSE(Facade().ShowRateUsDialog(5));
    EXPECT_THAT(CallsTo("store"), ElementsAre("RequestReview", "LaunchReview"));
    EXPECT_EQ(
        RecordedEvents(launches ? "inAppReviewDialogShown" : "inAppReviewDialogFailed").size(), 1u);
    // Only a review that really launched leaves app-open ads paused.
    EXPECT_EQ(Facade().isOpenAdsPaused(), launches);
  }
}

TEST_F(ServicesTest, AnUpdateIsLoggedAsFailedOnlyWhenItFails) {
  for (const Outcome outcome : {Outcome::Ok, Outcome::Fails}) {
    NewRun();
    Configuration().remote = {{"SDKEnableForceUpdate", "true"}, {"SDKEnableLogs", "true"}};
    Configuration().updateInstall = outcome;
    SetVerboseLog(true);
    // The update runs during start-up, so the capture has to begin before ReachMainMenu.
    testing::internal::CaptureStderr();
    ReachMainMenu();
    const std::string log = testing::internal::GetCapturedStderr();
    SetVerboseLog(false);

    EXPECT_THAT(log, HasSubstr("Tallyvane: App Update Finished."));
    EXPECT_EQ(log.find("Update Failed") != std::string::npos, outcome == Outcome::Fails);
    // Both outcomes hold back app-open ads, and a failed update must not leave them paused for
    // good.
    EXPECT_TRUE(Facade().isOpenAdsPaused());
    RunSeconds(15);
    EXPECT_FALSE(Facade().isOpenAdsPaused());
  }
}

TEST_F(ServicesTest, EveryChangeOfFocusLeavesOneReminderADayAhead) {
  ReachMainMenu();
  EXPECT_THAT(CallsTo("notifications"),
              ElementsAre("RequestPermission", "RegisterChannel", "CancelAllScheduled", "Send"));

  for (const bool focused : {false, true}) {
    // The hour moves the expected time on, so a reminder left over from before would be caught.
    PassCalendarTime(std::chrono::hours(1));
    game->SetFocus(focused);
    RunFrames(1);
    const auto calls = CallsTo("notifications");
    // The journal also holds the calls of earlier changes, so only the last three belong to this
    // one. Cancelling comes before sending, or the new reminder would be cancelled with the old.
    EXPECT_THAT(std::vector(calls.end() - 3, calls.end()),
                ElementsAre("CancelAllScheduled", "RegisterChannel", "Send"));
    // The fire time is a count of whole seconds, 24 hours after the present calendar time.
    const std::int64_t tomorrow =
        std::chrono::system_clock::to_time_t(CalendarNow() + std::chrono::hours(24));
    EXPECT_THAT(RunJournal().Find("notifications").back().parameters,
                Contains(Parameter{"fireTime", tomorrow}));
  }
}

TEST_F(ServicesTest, OnlyALinkThatIsSetOpens) {
  // No link is configured yet, so this call must do nothing.
  OpenLink(Link::MoreGames);
  EXPECT_THAT(openedUrls, IsEmpty());
  Configuration().links = {{"moreGames", "https://example.org/more"},
                           {"storePage", "https://example.org/game"}};
  OpenLink(Link::MoreGames);
  OpenLink(Link::StorePage);
  EXPECT_THAT(openedUrls, ElementsAre("https://example.org/more", "https://example.org/game"));
}

// Each social button tries the network's app first and then its web page, in that order.
TEST_F(ServicesTest, TheSocialButtonsOpenTheAppLinkThenThePage) {
  // The second network has no app link here, so its button goes straight to the page, and three
  // links open in all.
  Configuration().links = {{"firstSocialApp", "https://example.org/a-app"},
                           {"firstSocialPage", "https://example.org/a"},
                           {"secondSocialPage", "https://example.org/b"}};
  SocialMedia* social = nullptr;
  BuildCanvas([&](Node& canvas) { social = &canvas.Child("Social").Add<SocialMedia>(); });
  social->OpenFacebookPage();
  social->OpenTwitterPage();
  EXPECT_THAT(openedUrls, ElementsAre("https://example.org/a-app", "https://example.org/a",
                                      "https://example.org/b"));
}

}  // namespace
}  // namespace services
