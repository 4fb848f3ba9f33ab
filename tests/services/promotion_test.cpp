/*
 * Checks cross-promotion from the feed text to the opened store page. The parser is tested on
 * strings alone, while the Promotion fixture serves a feed and an icon from a loopback server and
 * starts a run that downloads both. Those downloads take real time while frames are simulated, so
 * tests wait with WaitFor or FinishDownloads before asking for the panel. The last test covers
 * icons placed in a scene, which need no server.
 */
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "loopback_server.h"
#include "services/promotion/cross_promotion.h"
#include "services_test.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The id goes into the XML as it stands, so a caller has to escape it.
std::string App(const std::string& id, const std::string& icon = "https://example.org/icon") {
  return fmt::format(R"(<Data id="{}"><Image value="{}"/></Data>)", id, icon);
}

std::string Group(const std::string& apps, const char* on = "true",
                  const char* id = "patchwell.hospital") {
  return fmt::format(
      R"(<Group><Bundles><App id="{}" value="{}"/></Bundles><Links>{}</Links></Group>)", id, on,
      apps);
}

std::string Feed(const std::string& groups) { return "<Feed>" + groups + "</Feed>"; }

TEST(PromotionFeed, OffersOnlyOtherAppsWithAWebIconAndOnlyWhenSwitchedOn) {
  // The expected ids are joined in feed order. In the second case the later of the two groups
  // switched on wins. In the third, a has a file as its icon, the next id is empty and b has no
  // image, which leaves c. A feed cut off before its end offers nothing.
  const std::pair<std::string, std::string> kCases[] = {
      {Feed(Group(App("a") + App("patchwell.hospital") + App("b"), "TRUE")), "ab"},
      {Feed(Group(App("a")) + Group(App("b")) + Group(App("c"), "false")), "b"},
      {Feed(Group(App("a", "file:///icon.png") + App("") + R"(<Data id="b"/><Other/>)" + App("c"))),
       "c"},
      {Feed(Group(App("a"), "true", "another.game")), ""},
      {Feed(Group(App("a"), "maybe")), ""},
      {Feed(Group(App("patchwell.hospital"))), ""},
      {Feed(R"(<Group><Bundles><App id="patchwell.hospital" value="true"/></Bundles></Group>)"),
       ""},
      {"<Feed>" + Group(App("a")), ""},
      {"", ""},
  };
  for (const auto& [feed, expected] : kCases) {
    std::string ids;
    for (const PromotedApp& app : ParsePromotionFeed(feed, "patchwell.hospital")) ids += app.id;
    EXPECT_EQ(ids, expected) << feed;
  }
}

class Promotion : public ServicesTest {
 protected:
  // Starts a run whose feed promotes one app, with its icon at /icon.
  void Promote(const std::string& id) {
    // The feed has to be in place before the run starts. What /icon answers is left to each test.
    server.Reply("/feed", Feed(Group(App(id, server.Url("/icon")))));
    NewRun();
    Configuration().promotionFeed = server.Url("/feed");
    Configuration().links["storeDetails"] = "https://example.org/details?id=";
    ReachMainMenu();
  }

  // Downloads take real time, however fast the frames go.
  bool WaitFor(const std::function<bool()>& done) {
    // The comma makes each check sleep 1 ms first, which gives the server and the download real
    // time while simulated time races ahead.
    return RunUntil([&] { return std::this_thread::sleep_for(1ms), done(); }, 200);
  }
  bool FinishDownloads() {
    return WaitFor([] { return !promotion().IsDownloading(); });
  }

  static CrossPromotion& promotion() { return *CrossPromotion::Instance(); }
  static std::filesystem::path IconFile() {
    return Config().assetFolder / "pictures/services/reward_earned.png";
  }
  static std::string Icon() {
    std::ifstream in(IconFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  LoopbackServer server;
};

TEST_F(Promotion, ThePanelShowsTheIconAndOpensTheEncodedStorePage) {
  // The icon is reached through a redirect, so a good download also shows that web redirects are
  // followed.
  server.Redirect("/icon", server.Url("/moved"));
  server.Reply("/moved", Icon());
  // Escaped for XML, this is the id "a b&c=/d". In the store link the space becomes %20, & becomes
  // %26, = becomes %3D and / becomes %2F.
  Promote("a b&amp;c=/d");
  ASSERT_TRUE(FinishDownloads());

  EXPECT_TRUE(promotion().ShowPanel());
  // The panel opens about 2 s after the call: not yet at 1.9 s, but by 2.1 s.
  RunSeconds(1.9f);
  EXPECT_FALSE(IsShown("PromotionPanel"));
  RunSeconds(0.2f);
  TapNode("PromotionOpen");
  EXPECT_THAT(openedUrls, ElementsAre("https://example.org/details?id=a%20b%26c%3D%2Fd"));
  EXPECT_FALSE(IsShown("PromotionPanel"));

  // Closing moves on to another icon, which has to be downloaded before the panel can open again.
  promotion().ClosePanel();
  EXPECT_FALSE(promotion().ShowPanel()) << "the next icon has not loaded yet";
  ASSERT_TRUE(FinishDownloads());
  EXPECT_TRUE(promotion().ShowPanel());
}

TEST_F(Promotion, ABadIconNeverCountsAsLoaded) {
  const std::pair<const char*, Action> kCases[] = {
      {"an error", [this] { server.Reply("/icon", Icon(), "404 Not Found"); }},
      {"no picture", [this] { server.Reply("/icon", "<html/>"); }},
      {"too large", [this] { server.Reply("/icon", Icon() + std::string(3'000'000, ' ')); }},
      {"a local file", [this] { server.Redirect("/icon", "file://" + IconFile().string()); }},
      {"a circle", [this] { server.Redirect("/icon", server.Url("/icon")); }},
  };
  for (const auto& [name, serve] : kCases) {
    serve();
    const int earlier = server.Requests();
    Promote("other");
    ASSERT_TRUE(FinishDownloads()) << name;
    // At least two more requests, one for the feed and one for the icon, show that the icon was
    // asked for. Otherwise a feed that failed would pass as well.
    EXPECT_GE(server.Requests(), earlier + 2) << name;
    EXPECT_FALSE(promotion().ShowPanel()) << name;
  }
}

TEST_F(Promotion, ASilentServerHoldsUpNoFrameAndANewPickDropsItsDownload) {
  Promote("other");
  // The second request is for the icon, which has no reply yet and so stays open.
  ASSERT_TRUE(WaitFor([this] { return server.Requests() == 2; }));
  RunSeconds(5);
  EXPECT_TRUE(promotion().IsDownloading());

  // The new reply serves later requests only, and the open one stays unanswered. The downloads can
  // therefore finish only if StartPromotion drops it.
  server.Reply("/icon", Icon());
  promotion().StartPromotion();
  ASSERT_TRUE(FinishDownloads());
  EXPECT_TRUE(promotion().ShowPanel());
}

TEST_F(Promotion, ARequestTimesOutAndReadsNoLocalFile) {
  for (const std::string& url : {server.Url("/silent"), "file://" + IconFile().string()}) {
    platform::HttpRequest request(url, {.timeout = 50ms});
    ASSERT_TRUE(WaitFor([&] { return request.Poll().has_value(); }));
    // The answer can be polled again after the wait has already seen it.
    EXPECT_FALSE(request.Poll()->Ok()) << url;
  }
}

// The scene's own icons: one shows, chosen afresh each time, and each opens its own link.
TEST_F(ServicesTest, ThePlacedIconsShowOneAtATimeAndOpenOnlyWebLinks) {
  std::set<int> shown;
  // If the three icons are equally likely, the chance that 60 picks miss one of them is below one
  // in a billion.
  for (int run = 0; run < 60; ++run) {
    CrossPromotionManager* manager = nullptr;
    BuildCanvas([&](Node& canvas) {
      manager = &canvas.Child("Icons").Add<CrossPromotionManager>();
      // The icons are added after the manager, so it can choose only once the canvas is built.
      for (int i = 0; i < 3; ++i) manager->icons.push_back(canvas.Child("Icon").Hidden());
    });
    std::vector<int> on;
    for (int i = 0; i < 3; ++i) {
      if (manager->icons[i]->IsSwitchedOn()) on.push_back(i);
    }
    ASSERT_EQ(on.size(), 1u);
    shown.insert(on[0]);
    // Clicking in the first round only keeps the expected list to a single link.
    if (run == 0) {
      manager->IconClick("https://example.org/other-game");
      manager->IconClick("file:///etc/passwd");
    }
  }
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_THAT(openedUrls, ElementsAre("https://example.org/other-game"));
}

}  // namespace
}  // namespace services
