/*
 * Builds a fresh game around two bare scenes and drives it for the tests. The start scene holds
 * the services and a timer, and the menu scene counts its loads and initialises the facade. That
 * count tells ReachMainMenu when the menu is up, while the run journal answers which service calls
 * were made.
 */
#include "services_test.h"

#include "services/scenes/services_scene.h"

namespace services {
namespace {

constexpr float kStartSceneSeconds = 12;  // Longer than the wait for the start-up ad.

}  // namespace

void ServicesTest::NewRun(const std::filesystem::path& dataFolder) {
  GameConfig config = Config();
  config.dataFolder = dataFolder;
  config.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
  config.scenes.Add("Splash", [](Scene& scene) {
    BuildServices(scene);
    scene.Child("Timer").Add<Component>().CallAfter(kStartSceneSeconds,
                                                    [] { LoadScene("MainMenu"); });
  });
  config.scenes.Add("MainMenu", [this](Scene&) {
    ++mainMenuLoads;
    Facade().initTallyvane(AdmobPosition::Top, MaxPosition::TopCenter);
  });
  config.scenes.Add("Level", [](Scene&) {});
  // The count has to start at nothing again, since one test may go through many runs.
  mainMenuLoads = 0;
  Restart(std::move(config));
}

void ServicesTest::ReachMainMenu() {
  Launch();
  // A failed ASSERT leaves this function but not the test that called it.
  ASSERT_TRUE(RunUntil([this] { return mainMenuLoads > 0; }));
  RunSeconds(0.5f);
  // Some set-ups show no start-up ad, so a missing close button is no failure here.
  if (IsShown("AdClose")) TapNode("AdClose");
  RunFrames(2);
}

void ServicesTest::UseAdmob(bool admob) {
  // Without Admob the remote map stays untouched, so the defaults decide.
  if (!admob) return;
  for (const char* key : {"SDKisBannerAdmob", "SDKisOpenAdsAdmob", "SDKareIntertitialsAdmob",
                          "SDKareRewardedAdmob", "isRVInterAdmob"}) {
    Configuration().remote[key] = "true";
  }
}

void ServicesTest::TapNode(std::string_view node) {
  ASSERT_TRUE(IsShown(node)) << node;
  Tap(*FindNode(node));
}

void ServicesTest::RegainFocus() {
  game->SetFocus(false);
  game->SetFocus(true);
  RunSeconds(0.5f);
}

std::vector<std::string> ServicesTest::CallsTo(std::string_view service) {
  std::vector<std::string> names;
  for (const AnalyticsEvent& call : RunJournal().Find(service)) names.push_back(call.name);
  return names;
}

int ServicesTest::Loads(AdFormats format) {
  int count = 0;
  for (const char* network : {"max", "admob"}) {
    for (const AnalyticsEvent& load : RunJournal().Find(network, "Load")) {
      // Each match adds 1. The format has to be the first parameter of a Load call for it to
      // count.
      count += load.parameters[0] == Parameter{"format", NameOf(format)};
    }
  }
  return count;
}

}  // namespace services
