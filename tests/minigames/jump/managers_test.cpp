#include "jump_test.h"
#include "minigames/arcade/coin_manager.h"
#include "minigames/jump/daily_reward.h"
#include "minigames/jump/share.h"
#include "minigames/jump/sound_manager_jump.h"
#include "services/providers/config.h"
#include "services/providers/local/journal.h"
#include "services/scenes/services_scene.h"
#include "services/tallyvane.h"

namespace jump {
namespace {

using ManagersTest = JumpTest;

TEST_F(ManagersTest, TheGiftTimeIsStoredAsANegativeLocalTickCountAndReadBack) {
  const CalendarTime now = CalendarNow();
  const std::string text = EncodeLocalTime(now);
  EXPECT_EQ(text.front(), '-');
  const auto back = DecodeLocalTime(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_LT(std::chrono::abs(*back - now), std::chrono::microseconds(1));
  // 2000-01-01 00:00 UTC is 630822816000000000 ticks, with the top bit set to mark a local time.
  const CalendarTime y2k = CalendarTime(std::chrono::seconds(946684800));
  EXPECT_EQ(
      EncodeLocalTime(y2k),
      std::to_string(static_cast<std::int64_t>(630822816000000000ULL | (std::uint64_t{1} << 63))));
  for (const char* bad : {"", "soon", "12x"}) EXPECT_FALSE(DecodeLocalTime(bad)) << bad;
}

// A fresh install gives a gift at once, paid in gems while the panel holds the screen, and the
// next gift's time is stored in the same frame as the gems; a second press within six hours
// gives nothing.
TEST_F(ManagersTest, TheDailyGiftPaysGemsOncePerInterval) {
  EnterMain();
  Tap(Named("Gift"));
  RunSeconds(1);
  EXPECT_TRUE(Named("GiftPanel").IsActive());
  EXPECT_FALSE(Named("CloseGift").IsActive()) << "the panel cannot be left while it pays";
  const auto paid = [] { return settings::GetInt("ARCADE_COINS") > 0; };
  const auto timed = [] {
    return !settings::GetString(DailyRewardController_Jump::NextRewardTimePPK).empty();
  };
  for (int frame = 0; frame < 5.5f * kFramesPerSecond; ++frame) {
    ASSERT_EQ(paid(), timed()) << "after frame " << frame;
    RunFrames(1);
  }
  EXPECT_TRUE(paid());
  const int gems = arcade::CoinManager::Instance()->Coins();
  EXPECT_TRUE(gems >= 20 && gems <= 50 && gems % 5 == 0) << gems;
  EXPECT_EQ(settings::GetInt(kCoinsKey, 100), 100) << "the game's own coins are not paid";
  const auto wait = DailyRewardController_Jump::Instance()->TimeUntilReward();
  EXPECT_NEAR(std::chrono::duration<double>(wait).count(), 6 * 3600, 60);
  // The more gems, the longer the count: the panel can be closed once it has ended.
  for (int frame = 0; frame < 3 * kFramesPerSecond && !Named("CloseGift").IsActive(); ++frame) {
    RunFrames(1);
  }
  Tap(Named("CloseGift"));
  RunFrames(2);
  EXPECT_FALSE(Named("GiftPanel").IsActive());
  Tap(Named("Gift"));
  RunSeconds(6);
  EXPECT_FALSE(Named("GiftPanel").IsActive());
  EXPECT_EQ(arcade::CoinManager::Instance()->Coins(), gems);
}

TEST_F(ManagersTest, AnEffectPlaysAtMostSevenTimesAtOnce) {
  EnterMain();
  SoundManager_Jump& sounds = *SoundManager_Jump::Instance();
  for (int play = 0; play < 9; ++play) sounds.PlaySound(sounds.jump);
  EXPECT_EQ(sounds.jump.simultaneousPlayCount, 7);
  RunSeconds(0.8f * sounds.jump.clip.Seconds() + 0.1f);
  EXPECT_EQ(sounds.jump.simultaneousPlayCount, 0);
}

TEST_F(ManagersTest, MusicSwitchedOffPausesAndSwitchedOnResumes) {
  EnterMain();
  SoundManager_Jump& sounds = *SoundManager_Jump::Instance();
  int changes = 0;
  SoundManager_Jump::MusicStatusChanged.Add([&] { ++changes; });
  Play();
  EXPECT_EQ(sounds.MusicState(), PlayingState::Playing);
  sounds.ToggleMusic();
  EXPECT_EQ(sounds.MusicState(), PlayingState::Paused);
  EXPECT_EQ(settings::GetInt(kMusicKey), 0);
  sounds.ToggleMusic();
  EXPECT_EQ(sounds.MusicState(), PlayingState::Playing);
  sounds.SetMusicOn(true);
  EXPECT_EQ(changes, 2) << "setting the switch it has raises nothing";
  SoundManager_Jump::MusicStatusChanged.Clear();
}

}  // namespace
}  // namespace jump

namespace jump {
namespace {

TEST_F(ManagersTest, TheSharePanelOpensUnlessSharingIsOff) {
  for (const bool disabled : {false, true}) {
    EnterMain();
    ScreenshotSharer::Instance()->disableSharing = disabled;
    Play();
    HopOnto(1, false);
    // Until the end panel has settled.
    RunSeconds(2.2f);
    Tap(Named("Share"));
    RunFrames(2);
    EXPECT_EQ(Named("SharePanel").IsActive(), !disabled);
  }
}

// A double tap on the camera opens the panel and leaves it open, whether its second tap lands on
// the panel or on the shade beside it; a tap beside it once the panel has settled closes it.
TEST_F(ManagersTest, ADoubleTapThatOpensThePanelDoesNotCloseIt) {
  EnterMain();
  Play();
  HopOnto(1, false);
  RunSeconds(2.2f);
  const Vec2 camera = PixelOf(Named("Share"));
  // On the shade, under the panel.
  const Vec2 beside{camera.x, 30};
  for (const Vec2 second : {camera, beside}) {
    Tap(camera);
    RunFrames(4);
    ASSERT_TRUE(Named("SharePanel").IsActive());
    Tap(second);
    RunFrames(2);
    EXPECT_TRUE(Named("SharePanel").IsActive());
    RunSeconds(0.5f);
    Tap(beside);
    RunFrames(2);
    EXPECT_FALSE(Named("SharePanel").IsActive());
  }
}

// The settings lead to the store's page and to the social pages that the services know; an unset
// page opens nothing.
TEST_F(ManagersTest, TheSettingsOpenTheGamesPages) {
  services::Configuration().links = {{"storePage", "https://example.org/game"},
                                     {"firstSocialPage", "https://example.org/like"}};
  EnterMain();
  Tap(Named("Settings"));
  RunFrames(2);
  for (const char* page : {"RateUs", "FacebookPage", "TwitterPage"}) {
    Tap(Named(page));
    RunFrames(2);
  }
  EXPECT_THAT(openedUrls,
              testing::ElementsAre("https://example.org/game", "https://example.org/like"));
}

// Entered as from the hub, with the ad facade running.
class JumpWithAdsTest : public ClinicScenesTest {
 protected:
  JumpWithAdsTest()
      : ClinicScenesTest(
            [](SceneCatalogue& scenes) {
              scenes.Add("Ads", [](Scene& scene) { services::BuildServices(scene, "Ads"); });
              scenes.Add("MainMenu", [](Scene&) {
                services::Facade().initTallyvane(services::AdmobPosition::Top,
                                                 services::MaxPosition::TopCenter);
              });
              AddScenes(scenes);
            },
            "Outside") {}

  static int BannerLoads() {
    int loads = 0;
    for (const char* network : {"max", "admob"}) {
      for (const services::AnalyticsEvent& load : services::RunJournal().Find(network, "Load")) {
        loads += load.parameters[0] ==
                 services::Parameter{"format", services::NameOf(services::AdFormats::Banner)};
      }
    }
    return loads;
  }
};

// The play scene's first frame takes the banner down and asks afresh for the top one, for
// "Gameplay": whatever another screen left up goes.
TEST_F(JumpWithAdsTest, TheFirstFrameAsksAfreshForTheTopBannerForGameplay) {
  services::Configuration().consentDelay = 0;
  LoadScene("Ads");
  RunFrames(2);
  LoadScene("MainMenu");
  services::Tallyvane& ads = services::Facade();
  ASSERT_TRUE(RunUntil([&] { return ads.isSDKInitialized(); }, 15));
  RunSeconds(0.5f);
  if (Node* close = FindNode("AdClose")) Tap(*close);
  ads.ShowBanner("Elsewhere", services::AdSize::Banner, services::AdmobPosition::Bottom,
                 services::MaxPosition::BottomCenter, false, false);
  ads.OpenAdCheck_BannerBeingShown = true;
  RunFrames(2);
  const int loads = BannerLoads();

  LoadScene(kMainScene);
  RunFrames(1);
  EXPECT_EQ(ads.Placement(services::AdFormats::Banner), "Gameplay");
  EXPECT_FALSE(ads.OpenAdCheck_BannerBeingShown) << "the banner was taken down";
  EXPECT_EQ(BannerLoads(), loads + 1);
  EXPECT_TRUE(RunUntil([] { return FindNode("AdBanner") != nullptr; }, 1));
  RunSeconds(1);
  EXPECT_EQ(BannerLoads(), loads + 1) << "asked for once";
}

}  // namespace
}  // namespace jump
