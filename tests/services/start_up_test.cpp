/*
 * Runs the services from the start scene to the main menu under good and bad conditions: consent,
 * remote values, ads, networks and early calls. Each run is a NewRun, a change of Configuration()
 * and then a launch, after which the tests look at the clock, the visible nodes, the facade and
 * the recorded calls. A recurring demand is that the menu loads exactly once, whichever of the
 * services, the start scene's timer or the test itself asks for it.
 */
#include "services/gameplay_ads.h"
#include "services_test.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// One way a start can go: set changes the configuration before the launch, menuAfterSeconds is
// when the menu should load, within half a second, and showsAd tells whether an ad with a close
// button follows.
struct Road {
  const char* name;
  std::function<void(ServicesConfig&)> set;
  float menuAfterSeconds;
  bool showsAd;
};

// A menu after 12 seconds matches the start scene's own timer, so there the services did not bring
// it. An ad that never answers is given up after 7 seconds: one that takes 3 is shown at 3, while
// one that takes 9 is too late and the menu still comes at 7.
const Road kRoads[] = {
    {"all goes well", [](auto&) {}, 0, true},
    {"consent refused", [](auto& c) { c.consent = ConsentOutcome::Refused; }, 12, false},
    {"consent update fails", [](auto& c) { c.consent = ConsentOutcome::UpdateFails; }, 0, true},
    {"consent form fails", [](auto& c) { c.consent = ConsentOutcome::FormFails; }, 0, true},
    {"dependencies missing", [](auto& c) { c.dependencies = Outcome::Fails; }, 0, true},
    {"fetch fails", [](auto& c) { c.fetch = Outcome::Fails; }, 0, true},
    {"activation fails", [](auto& c) { c.activation = Outcome::Fails; }, 12, false},
    {"no fill", [](auto& c) { c.SetAllAds(AdOutcome::NoFill); }, 0, false},
    {"time-out", [](auto& c) { c.SetAllAds(AdOutcome::NoAnswer); }, 7, false},
    {"slow ad", [](auto& c) { c.adLoadDelay = 3; }, 3, true},
    {"ad comes too late", [](auto& c) { c.adLoadDelay = 9; }, 7, false},
    {"display fails", [](auto& c) { c.SetAllAds(AdOutcome::DisplayFails); }, 0, false},
    {"open ads off", [](auto& c) { c.remote["SDKEnableOpenAds"] = "false"; }, 0, false},
    {"not in this session", [](auto& c) { c.remote["SDKSessionNumberToShowOpenAdFrom"] = "2"; }, 0,
     false},
};

using StartUp = EachNetworkTest;
// Bool() yields false and true, so each StartUp test runs as Max and as Admob.
INSTANTIATE_TEST_SUITE_P(, StartUp, testing::Bool(), EachNetworkTest::Name);

TEST_P(StartUp, EveryRoadReachesTheMainMenuOnce) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    NewRun();
    // The network switches are set anew for each run. They go in before the road's own change,
    // which adds its keys to the same remote map.
    UseAdmob(IsAdmob());
    road.set(Configuration());
    Launch();

    ASSERT_TRUE(RunUntil([this] { return mainMenuLoads > 0; }));
    EXPECT_NEAR(Now(), road.menuAfterSeconds, 0.5f);
    // Where no ad is due, the full five seconds must pass without a close button.
    EXPECT_EQ(RunUntil([] { return IsShown("AdClose"); }, 5), road.showsAd);
    if (road.showsAd) TapNode("AdClose");
    // Long enough for the 12-second timer and the 9-second ad to come due, so a second menu load
    // or a late ad would be noticed.
    RunSeconds(20);
    EXPECT_EQ(mainMenuLoads, 1);
    EXPECT_FALSE(IsShown("AdCard") || IsShown("OpenAdBG") || IsGameSuspended());
  }
}

TEST_F(ServicesTest, TheMenuIsLoadedOnceInWhicheverFrameTheStartSceneLeaves) {
  for (int frames = 1; frames < 30; ++frames) {
    NewRun();
    Configuration().SetAllAds(AdOutcome::NoFill);
    Launch();
    RunFrames(frames);
    // In later rounds the services may have left the start scene already. Loading the menu then
    // would itself be the second load.
    if (CurrentSceneName() == "Splash") LoadScene("MainMenu");
    // Outlasts the 7 seconds after which the services give up on an ad.
    RunSeconds(8);
    EXPECT_EQ(mainMenuLoads, 1) << "left after " << frames << " frames";
  }
}

TEST_F(ServicesTest, EachNetworkStartsTheOtherOnlyWhenNeededAndWithItsOwnPrivacyCalls) {
  using Calls = std::vector<std::string>;
  const Calls maxFirst = {"SetHasUserConsent", "SetUserId", "SetAgeRestrictedUser", "Initialize"};
  const Calls admobFirst = {"Initialize", "RaiseEventsOnMainThread"};
  // The expected calls are compared in order. With the open ads on Admob, Admob starts first and
  // Max gets SetDoNotSell in place of SetHasUserConsent. With the open, interstitial and rewarded
  // ads all moved, Max gets no set-up call, even though the banner switch is not set.
  const struct {
    Remote remote;
    Calls max, admob;
  } kCases[] = {
      {{}, maxFirst, {}},
      {{{"SDKisBannerAdmob", "true"}}, maxFirst, {"RaiseEventsOnMainThread", "Initialize"}},
      {{{"SDKisOpenAdsAdmob", "true"}},
       {"SetUserId", "SetAgeRestrictedUser", "SetDoNotSell", "Initialize"},
       admobFirst},
      {{{"SDKisOpenAdsAdmob", "true"},
        {"SDKareIntertitialsAdmob", "true"},
        {"SDKareRewardedAdmob", "true"}},
       {},
       admobFirst},
  };
  const auto setUpCalls = [](const char* network) {
    Calls calls = CallsTo(network);
    // Loads depend on the ads wanted, not on the set-up, so they are taken out before comparing.
    std::erase(calls, "Load");
    return calls;
  };
  for (const auto& [remote, max, admob] : kCases) {
    NewRun();
    Configuration().remote = remote;
    ReachMainMenu();
    EXPECT_EQ(setUpCalls("max"), max);
    EXPECT_EQ(setUpCalls("admob"), admob);
  }
}

TEST_F(ServicesTest, RemoteNumbersAreClampedAndNonsenseTakesTheDefault) {
  // The first number is too big even for 64 bits and must end at the top of int. The second is 2 -
  // 2^32, whose low 32 bits are 2. Read as 2 it would put the open ad off to the second session,
  // and the check on the session number would fail.
  Configuration().remote = {
      {"SDK_adTimerInter", "99999999999999999999"},
      {"SDKSessionNumberToShowOpenAdFrom", "-4294967294"},  // 2, if merely cut.
      {"UserReviewLevelNo", "soon"},
      {"SDKEnableOpenAds", "perhaps"},
      {"SDKTestMode", "true"}};
  ReachMainMenu();
  EXPECT_EQ(Facade().adTimerInter, std::numeric_limits<int>::max());
  EXPECT_TRUE(FirebaseManager::Instance().shouldShowOpenAdsBasedOnSessionNo());
  EXPECT_EQ(Facade().UserReviewLevelNo, 5);
  EXPECT_TRUE(Facade().EnableOpenAds);
  EXPECT_EQ(Facade().AdmobBigBannerID, "sample/Banner");
  EXPECT_EQ(Facade().getValueString("Unknown", "mine"), "mine");
}

TEST_F(ServicesTest, RemoteValuesAreCachedForTwelveHoursAndOutliveAFailedFetch) {
  const auto folder = TemporaryFolder();
  // The value 10 is fetched at 0h and still holds at 11h, so the offered 20 is ignored. At 13h the
  // twelve hours are over but the fetch fails, so 10 stays. At 14h a fetch succeeds and 40 takes
  // over.
  const struct {
    std::chrono::hours at;
    const char* offered;
    Outcome fetch;
    int inForce;
  } kRuns[] = {{0h, "10", Outcome::Ok, 10},
               {11h, "20", Outcome::Ok, 10},
               {13h, "30", Outcome::Fails, 10},
               {14h, "40", Outcome::Ok, 40}};

  int session = 0;
  for (const auto& run : kRuns) {
    // The shared folder is what carries the cached value and the session number from run to run.
    NewRun(folder);
    PassCalendarTime(run.at);
    Configuration().remote = {{"SDK_adTimerInter", run.offered}};
    Configuration().fetch = run.fetch;
    ReachMainMenu();
    EXPECT_EQ(Facade().adTimerInter, run.inForce);
    EXPECT_EQ(Facade().getSessionNumber(), ++session);
    EXPECT_EQ(RecordedEvents("D0_OpenAd_Imp").size(), session == 1 ? 1u : 0u);
  }
}

TEST_F(ServicesTest, InitialisationRunsOnceAndShowsABannerAskedForEarlier) {
  Configuration().remote = {{"SDKEnableQualityControl", "true"}};
  Launch();
  RunFrames(1);
  // Asked for one frame after the launch, before the menu has initialised the facade. The request
  // has to be remembered until then.
  ShowTopBanner();
  ASSERT_TRUE(RunUntil([] { return IsShown("AdBanner"); }));
  EXPECT_EQ(mainMenuLoads, 1);

  // The menu has already made this call, so the second one must add no event and no plugin call.
  Facade().initTallyvane(AdmobPosition::Top, MaxPosition::TopCenter);
  EXPECT_THAT(RecordedEvents("SDKInfo"),
              ElementsAre(AnalyticsEvent{"SDKInfo", {{"Version", "Tallyvanes_2_7"}}}));
  EXPECT_THAT(CallsTo("plugin"), ElementsAre("QualityControl.create", "QualityControl.start"));
}

TEST_F(ServicesTest, AdCallsAreSkippedWithoutTheFacadeAndQuitBeforeItIsInitialised) {
  // Wrapping each call in Action gives the two functions and the lambda one type for the list.
  for (const Action& call : {Action(ShowMediumRectangle), Action(ShowInterstitial),
                             Action([] { ShowRewardedVideo({}); })}) {
    NewRun();
    // Nothing is launched yet, so this call finds no facade and must do nothing. The same call
    // after the launch finds a facade that is not initialised, and quits the game.
    call();
    Launch();
    RunFrames(1);
    EXPECT_FALSE(game->HasQuit());
    call();
    RunFrames(1);
    EXPECT_TRUE(game->HasQuit());
  }
}

}  // namespace
}  // namespace services
