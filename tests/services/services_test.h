#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/analytics.h"
#include "services/providers/config.h"
#include "services/providers/local/journal.h"
#include "services/tallyvane.h"
#include "support/game_test.h"

namespace services {

using Remote = std::map<std::string, std::string>;

// The services between a bare start scene and a bare main menu. Change Configuration(), then
// Launch.
class ServicesTest : public GameTest {
 protected:
  ServicesTest() { NewRun(); }

  void NewRun(const std::filesystem::path& dataFolder = {});
  void Launch() {
    Configuration().consentDelay = 0;
    LoadScene("Splash");
  }
  // Launches, and goes on until the main menu is up and the start-up ad is closed.
  void ReachMainMenu();
  // Adds the remote switches that move every format to the Admob network.
  static void UseAdmob(bool admob = true);

  static bool IsShown(std::string_view node) { return FindNode(node) != nullptr; }
  void TapNode(std::string_view node);
  void RegainFocus();
  void PassCalendarTime(std::chrono::seconds time) { *game->clocks.calendar += time; }

  // The names of the calls that reached a stand-in.
  static std::vector<std::string> CallsTo(std::string_view service);
  static int Loads(AdFormats format);

  int mainMenuLoads = 0;
  std::vector<std::string> openedUrls;
};

// Runs once for each network.
class EachNetworkTest : public ServicesTest, public testing::WithParamInterface<bool> {
 public:
  static std::string Name(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Admob" : "Max";
  }

 protected:
  EachNetworkTest() { UseAdmob(IsAdmob()); }
  static bool IsAdmob() { return GetParam(); }
};

}  // namespace services
