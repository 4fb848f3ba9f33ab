/*
 * Runs rewarded videos, interstitials, banners, app-open ads and revenue reports against
 * configured ad outcomes. The parameterised tests run once for each value of testing::Bool(), and
 * IsAdmob() picks the expectation where the two networks differ. A test sets Configuration()
 * first, since start-up already loads ads and reads remote values, then launches with
 * ReachMainMenu(). After that it asks for ads, lets time pass with RunFrames or RunSeconds, and
 * checks nodes, recorded events or the state of Facade().
 */
#include "services/ads/open_ads_manager.h"
#include "services/gameplay_ads.h"
#include "services_test.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public EachNetworkTest {
 protected:
  // Asks for a video, and closes it after that long if it opens.
  void WatchVideo(float seconds) {
    // The callback only counts, so a test can tell a missing reward from one paid twice.
    ShowRewardedVideo([this] { ++rewards; });
    RunSeconds(seconds);
    // Nothing is tapped when no video opened, so the same helper serves the cases with no fill or
    // a failed display.
    if (IsShown("AdClose")) TapNode("AdClose");
    // Whatever follows the close, such as a late reward, gets a second to arrive before the caller
    // checks.
    RunSeconds(1);
  }

  // Tells whether an interstitial opened, and taps its close button if so. No frame runs after
  // that tap, so callbacks that need one have not run yet when this returns.
  bool WatchInterstitial() {
    ShowInterstitial();
    RunFrames(1);
    if (!IsShown("AdClose")) return false;
    TapNode("AdClose");
    return true;
  }

  int rewards = 0;
};
INSTANTIATE_TEST_SUITE_P(, Ads, testing::Bool(), EachNetworkTest::Name);

TEST_P(Ads, AVideoPaysOnceWhenWatchedAndNeverOtherwise) {
  ReachMainMenu();
  // The first two watches fall just short of and just past the 3 s that earn a reward. The third
  // would show a reward left over from the second.
  WatchVideo(2.9f);
  EXPECT_EQ(rewards, 0);
  WatchVideo(3.1f);
  EXPECT_EQ(rewards, 1);
  WatchVideo(0.1f);
  EXPECT_EQ(rewards, 1);

  // A reward that comes after the close is lost: the full 4 s watch adds nothing, and the 1 s
  // watch must not collect it either, so the count stays at 1.
  Configuration().SetAllAds(AdOutcome::LateReward);
  WatchVideo(4);
  WatchVideo(1);
  EXPECT_EQ(rewards, 1) << "a reward that came after the close paid for the next, skipped video";

  Configuration().SetAllAds(AdOutcome::DisplayFails);
  WatchVideo(4);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(IsShown("VideoUnavailablePopup"));
  // A video that fails to display may hold back app-open ads for a while, but 15 s later that
  // pause has to be over.
  RunSeconds(15);
  EXPECT_FALSE(Facade().isOpenAdsPaused());
}

TEST_P(Ads, WithNoVideoReadyThePopupOpensAndTheNextTryWorks) {
  Configuration().SetAllAds(AdOutcome::NoFill);
  ReachMainMenu();
  LoadScene("Level");
  // Fill is in force before the first try, yet no video is ready, because the earlier loads ran
  // under NoFill. The second try finds one that loaded since.
  Configuration().SetAllAds(AdOutcome::Fill);
  WatchVideo(4);
  EXPECT_EQ(rewards, 0);
  TapNode("VideoUnavailableClose");
  EXPECT_FALSE(IsShown("VideoUnavailablePopup"));
  WatchVideo(4);
  EXPECT_EQ(rewards, 1);
}

TEST_P(Ads, ACardHoldsTheGameStillAndCountsDownEvenWhenItIsPaused) {
  ReachMainMenu();
  int presses = 0;
  // The hit area fills the screen and counts each press that gets through to the game, which must
  // be none while the card is up.
  BuildCanvas([&](Node& canvas) {
    canvas.WithHitArea(kScreenSize).Pointer().onDown.Add([&] { ++presses; });
  });
  // A game that has paused itself must not freeze the countdown, so the card cannot depend on
  // scaled time.
  SetTimeScale(0);
  ShowRewardedVideo([this] { ++rewards; });
  RunFrames(1);
  const float opened = Now(Clock::Real);

  Tap(kScreenSize / 2.f);
  EXPECT_TRUE(IsShown("AdCountdown"));
  RunSeconds(3);
  EXPECT_FALSE(IsShown("AdCountdown"));
  // Even the real clock stands still under the card. It reads the same after 3 s of frames,
  // although the countdown has run out in the meantime.
  EXPECT_EQ(Now(Clock::Real), opened);
  EXPECT_EQ(rewards, 0);

  // The reward is paid on the close, not when the countdown ends, and closing leaves the time
  // scale at the 0 the game had set.
  TapNode("AdClose");
  RunFrames(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(TimeScale(), 0);
  // The tap in the middle of the card is the one click; the tap on the close button adds none.
  EXPECT_EQ(RecordedEvents("AdClick").size(), 1u);
}

TEST_P(Ads, InterstitialsKeepTheirDistance) {
  Configuration().remote["SDK_adTimerInter"] = "30";
  ReachMainMenu();
  ASSERT_TRUE(WatchInterstitial()) << "the start-up ad holds none back";
  RunSeconds(1);
  EXPECT_FALSE(WatchInterstitial());

  int closed = 0;
  // Exactly 30 s after the last ad is still too soon: an ad is available, yet the call is refused.
  // The next frame takes the clock past the limit.
  game->clocks.calendar = Facade().lastAdShownTime + 30s;
  EXPECT_TRUE(Facade().isInterestitialAvailable());
  EXPECT_FALSE(Facade().ShowInterestitial("Gameplay", [&] { ++closed; }));
  RunFrames(1);
  ASSERT_TRUE(WatchInterstitial());
  // The refused call's callback is kept and runs with a later ad. On Max it has run as soon as the
  // close is tapped, on AdMob not yet. By the end it has run once on both, so a further ad does
  // not repeat it.
  EXPECT_EQ(closed, IsAdmob() ? 0 : 1);
  RunSeconds(31);
  ASSERT_TRUE(WatchInterstitial());
  RunFrames(1);
  EXPECT_EQ(closed, 1);
}

TEST_P(Ads, OnlyMaxRetriesAFailedLoadAndItsWaitDoublesUpToALimit) {
  for (const AdFormats format : {AdFormats::Interestitial, AdFormats::RewardedVideo}) {
    // Each format gets a run of its own, so the network and the outcomes are set again after
    // NewRun and before Launch.
    NewRun();
    UseAdmob(IsAdmob());
    Configuration().ads = {{format, AdOutcome::NoFill}, {AdFormats::OpenAd, AdOutcome::NoFill}};
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Loads(format) == 1; }));

    std::vector<long> waits;
    // Each wait may take 70 s, which leaves room for the longest one of 64 s. On AdMob the first
    // wait runs out and the list stays empty.
    for (int loads = 1; loads <= 7; ++loads) {
      const float start = Now();
      if (!RunUntil([&] { return Loads(format) > loads; }, 70)) break;
      // Rounding hides the fraction of a second that frames add, so the waits compare as whole
      // seconds.
      waits.push_back(std::lround(Now() - start));
    }
    EXPECT_EQ(waits,
              (IsAdmob() ? std::vector<long>{} : std::vector<long>{2, 4, 8, 16, 32, 64, 64}));
  }
}

TEST_P(Ads, BannersOutliveScenesSwallowThePointerAndCanBeCalledOff) {
  ReachMainMenu();
  ShowTopBanner();
  ShowMediumRectangle();
  LoadScene("Level");
  RunFrames(2);
  int presses = 0;
  BuildCanvas([&](Node& canvas) {
    canvas.WithHitArea(kScreenSize).Pointer().onDown.Add([&] { ++presses; });
  });
  // The first two points lie inside opposite corners of the top banner, the other two inside those
  // of the medium rectangle.
  for (const Vec2 covered : {Vec2(5, 1185), Vec2(715, 1275), Vec2(65, 5), Vec2(655, 495)})
    Tap(covered);
  EXPECT_EQ(presses, 0);
  // Each point lies 10 units from one probed above, across an edge: 1175 against 1185, 505 against
  // 495, 55 against 65. The ads may swallow presses over their own area only.
  for (const Vec2 clear : {Vec2(360, 1175), Vec2(360, 505), Vec2(55, 5)}) Tap(clear);
  EXPECT_EQ(presses, 3);

  HideTopBanner();
  // The rectangle is shown again and hidden in the same frame, so the hide also has to call off
  // the request just made.
  ShowMediumRectangle();
  HideMediumRectangle();
  RunFrames(2);
  EXPECT_FALSE(IsShown("AdBanner") || IsShown("AdMediumRectangle"));
  EXPECT_FALSE(Facade().bannerBeingShown || Facade().BigbannerBeingShown);
}

TEST_P(Ads, ABannerHiddenAndShownInOneFrameStaysUpUntilTheNewOneLoads) {
  // A load of half a second makes a gap between the old banner and the new one visible.
  Configuration().adLoadDelay = 0.5f;
  ReachMainMenu();
  ShowTopBanner();
  ASSERT_TRUE(RunUntil([] { return IsShown("AdBanner"); }, 5));
  for (int frame = 0; frame < 40; ++frame) {
    // The swap happens at frames 0, 10, 20 and 30. The check below comes before the next frame
    // runs, so it also covers the moment right after the hide.
    if (frame % 10 == 0) {
      HideTopBanner();
      ShowTopBanner();
    }
    ASSERT_TRUE(IsShown("AdBanner")) << "blinked at frame " << frame;
    RunFrames(1);
  }

  HideTopBanner();
  EXPECT_FALSE(IsShown("AdBanner")) << "a hide on its own hides at once";
  RunFrames(1);
  ShowTopBanner();
  EXPECT_FALSE(IsShown("AdBanner")) << "a banner hidden a frame ago came back before loading";
  ASSERT_TRUE(RunUntil([] { return IsShown("AdBanner"); }, 5));

  Configuration().SetAllAds(AdOutcome::NoFill);
  HideTopBanner();
  ShowTopBanner();
  // Two seconds are well past the half-second load, so the new request has been decided by then.
  RunSeconds(2);
  EXPECT_FALSE(IsShown("AdBanner")) << "the old banner stayed though the new one found no ad";
}

TEST_P(Ads, AnAppOpenAdHidesTheBannersAndBringsBackThoseStillWanted) {
  ReachMainMenu();
  ShowTopBanner();
  ShowMediumRectangle();
  // The second pass hides the rectangle while the ad is up, so closing must go by what is wanted
  // then, not by what was visible before. It comes last because it leaves the rectangle hidden.
  for (const bool stillWanted : {true, false}) {
    // Loading alone must not open the ad; it opens only once it is asked for.
    OpenAdsManager::Chosen().LoadOpenAds();
    EXPECT_FALSE(RunUntil([] { return IsShown("AdCard"); }, 1));
    OpenAdsManager::Chosen().showOpenAds();
    ASSERT_TRUE(RunUntil([] { return IsShown("AdCard"); }, 1));
    EXPECT_FALSE(IsShown("AdBanner") || IsShown("AdMediumRectangle"));

    if (!stillWanted) HideMediumRectangle();
    TapNode("AdClose");
    RunFrames(2);
    EXPECT_TRUE(IsShown("AdBanner"));
    EXPECT_EQ(IsShown("AdMediumRectangle"), stillWanted);
  }
}

TEST_P(Ads, ComingBackShowsAFreshAppOpenAdOnlyAfterAQuietSpell) {
  Configuration().remote["SDKMultipleOpenAds"] = "true";
  ReachMainMenu();
  // Closing the ad as part of the check leaves the screen free for the next return.
  const auto comingBackShowsAd = [this] {
    RegainFocus();
    const bool shown = IsShown("AdCard");
    if (shown) TapNode("AdClose");
    return shown;
  };

  RunSeconds(28);
  EXPECT_FALSE(comingBackShowsAd()) << "within 30 s of the last ad";
  RunSeconds(2);
  EXPECT_TRUE(comingBackShowsAd());

  RunSeconds(2);
  ASSERT_TRUE(WatchInterstitial());
  // The minute on the calendar gets the 30 s distance out of the way but does not shorten the 15 s
  // pause that followed the interstitial. The two waits then fall on either side of its end.
  PassCalendarTime(1min);
  RunSeconds(14.4f);
  EXPECT_FALSE(comingBackShowsAd()) << "within the 15 s pause";
  RunSeconds(0.2f);
  EXPECT_TRUE(comingBackShowsAd());

  ShowTopBanner();
  RunSeconds(31);
  TapNode("AdBanner");
  RunSeconds(10);
  EXPECT_FALSE(comingBackShowsAd());
  // This return comes 20 s after the tap but only 10 s after the first return, so what holds the
  // ad back is the pause that the first return started.
  RunSeconds(10);
  EXPECT_FALSE(comingBackShowsAd()) << "coming back from a banner starts the pause anew";

  // Five more seconds make 15 s since the first return, so only the age of the ad can stop it now.
  // The stale ad is not shown, and the next return finds a fresh one.
  RunSeconds(5);
  PassCalendarTime(4h);
  EXPECT_FALSE(comingBackShowsAd()) << "the ad is stale";
  EXPECT_TRUE(comingBackShowsAd());
}

TEST_P(Ads, APaidImpressionIsReportedToAnalyticsAndAttribution) {
  Configuration().maxUnits[AdFormats::Interestitial] = "unit-7";
  // The app-open ad earns nothing without a fill, so the one AdPaid event below belongs to the
  // interstitial.
  Configuration().ads[AdFormats::OpenAd] = AdOutcome::NoFill;
  ReachMainMenu();
  ASSERT_TRUE(WatchInterstitial());

  // The AdMob figure is a float widened to double. It differs slightly from the double 0.0015,
  // which would fail an exact comparison.
  const double revenue = IsAdmob() ? 0.0015f : 0.002;
  // LevelNo stands in the list twice, and the whole event is compared, so leaving out either entry
  // fails the test.
  const Parameters paid = {{"Placeholder", "Gameplay"},
                           {"LevelNo", -1},
                           {"AdSource", IsAdmob() ? "N.A" : "Local"},
                           {"AdPlatform", IsAdmob() ? "Admob" : "Max"},
                           {"AdUnitName", IsAdmob() ? "N.A" : "unit-7"},
                           {"Currency", "USD"},
                           {"Revenue", revenue},
                           {"LevelNo", -1},
                           {"LevelType", "Default"},
                           {"AdFormat", "Interestitial"}};
  EXPECT_THAT(RecordedEvents("AdPaid"), ElementsAre(AnalyticsEvent{"AdPaid", paid}));
  EXPECT_EQ(RecordedEvents("ad_impression").size(), IsAdmob() ? 0u : 1u);
  EXPECT_EQ(RecordedEvents("D0_Inter_Imp").size(), 1u);

  const auto reports = RunJournal().Find("attribution", "AdRevenue");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0].parameters, Contains(Parameter{"revenue", revenue}));
  EXPECT_THAT(reports[0].parameters, Contains(Parameter{"mediation", IsAdmob() ? 1 : 3}));
}

TEST_P(Ads, TheRequestSwitchSilencesOnlyMaxAndTheLogSwitchOnlyTheAdLayer) {
  Configuration().remote["LogAdRequests"] = "false";
  ReachMainMenu();
  EXPECT_EQ(RecordedEvents("AdRequest").empty(), !IsAdmob());

  // The flag drops what goes through Facade().logEvent, while level progress is still recorded.
  Facade().enableFirebaseLogs = false;
  Facade().logEvent("Dropped");
  LogLevelProgress("LevelProgression_Eye", "Started", "Level3");
  EXPECT_THAT(RecordedEvents("Dropped"), IsEmpty());
  EXPECT_EQ(CountLevelProgress("LevelProgression_Eye", "Started", "Level3"), 1);
}

TEST_F(ServicesTest, TheMaxNetworkIsHeardEvenWhenOnlyTheRemoteValuesChooseIt) {
  bool starting = true;
  // Both flags are turned to AdMob at the first scene only, so the remote values alone must turn
  // them back to Max. The exchange keeps later scenes from undoing that.
  SceneLoaded().Add([&starting] {
    if (!std::exchange(starting, false)) return;
    Facade().areRewardedAdmob = Facade().areIntertitialsAdmob = true;
  });
  ReachMainMenu();
  ASSERT_FALSE(Facade().areRewardedAdmob || Facade().areIntertitialsAdmob);

  int rewards = 0;
  ShowRewardedVideo([&] { ++rewards; });
  RunSeconds(3.5f);
  TapNode("AdClose");
  RunFrames(1);
  EXPECT_EQ(rewards, 1);

  int closed = 0;
  RunSeconds(1);
  ASSERT_TRUE(Facade().ShowInterestitial("Gameplay", [&] { ++closed; }));
  RunFrames(1);
  TapNode("AdClose");
  RunFrames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Facade().AdShowingAtTheMoment);
}

TEST_F(ServicesTest, ARewardedInterstitialAlwaysAnswersAndReloadsEverMoreSlowly) {
  UseAdmob();
  ReachMainMenu();
  std::string answers;
  // Plays one ad and returns how many whole seconds after its close the next is available. The
  // answers are strung together, so a missing, doubled or misplaced one shows.
  const auto watch = [&](float seconds) {
    Facade().showRVInter(
        "Gameplay", [&] { answers += "paid "; }, [&] { answers += "failed "; });
    RunSeconds(seconds);
    if (IsShown("AdClose")) TapNode("AdClose");
    const float closed = Now();
    EXPECT_TRUE(RunUntil([] { return Facade().isRewardedInterestitialAvailble(); }));
    return std::lround(Now() - closed);
  };

  // The waits double from 2 to 4 to 8 s whether the ad was watched, closed early or failed to
  // display. The successful loads in between do not reset them.
  EXPECT_EQ(watch(4), 2);
  EXPECT_EQ(watch(1), 4);
  Configuration().SetAllAds(AdOutcome::DisplayFails);
  EXPECT_EQ(watch(0), 8);
  EXPECT_EQ(answers, "paid failed failed ");
}

TEST_F(ServicesTest, ACollapsibleBannerFoldsTowardsItsEdge) {
  UseAdmob();
  Configuration().remote["isBannerCollapseable"] = "true";
  ReachMainMenu();
  // The centre has no edge to fold towards, and ShowTopBanner adds no extra either, so four calls
  // leave just two.
  for (const auto position :
       {AdmobPosition::TopRight, AdmobPosition::Center, AdmobPosition::Bottom}) {
    Facade().ShowBanner("Gameplay", AdSize::Banner, position, MaxPosition::TopCenter, true, true);
  }
  ShowTopBanner();
  EXPECT_THAT(RunJournal().Find("admob", "RequestExtra"),
              ElementsAre(AnalyticsEvent{"RequestExtra", {{"collapsible", "top"}}},
                          AnalyticsEvent{"RequestExtra", {{"collapsible", "bottom"}}}));
}

}  // namespace
}  // namespace services
