/*
 * Checks the files a run reads and writes: the configuration it starts from and the event file it
 * leaves. Each test works in a temporary folder and captures standard error where the wording or
 * number of messages matters. Keys are written as recognisable words, so a leak into the log or
 * event file can be found by searching the text.
 */
#include <fstream>
#include <iterator>

#include "services_test.h"

namespace services {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The empty braces stand for the end iterator. A file that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ServicesTest, TheFileConfiguresARunAndItsKeysAreNeverWrittenAnywhere) {
  const auto folder = TemporaryFolder();
  // The unnamed stream closes at the end of this statement, so the file is complete before NewRun
  // reads it.
  std::ofstream(folder / "services.json") << R"({
    "ads": {"appOpen": "noFill"}, "remote": {"SDK_adTimerInter": 45, "SDKEnableLogs": true},
    "maxUnits": {"rewarded": "video-unit"}, "sdkKey": "secret-1", "attributionKey": "secret-2"})";
  NewRun(folder);
  SetVerboseLog(true);
  testing::internal::CaptureStderr();
  ReachMainMenu();
  const std::string log = testing::internal::GetCapturedStderr();
  SetVerboseLog(false);

  EXPECT_EQ(Facade().adTimerInter, 45);
  EXPECT_EQ(Facade().ApplovinSDKKey, "secret-1");
  // The text that must be present shows that something was written at all; without it, an empty
  // log would pass the search for keys.
  EXPECT_THAT(log, AllOf(HasSubstr("Failed to load the open ad"), Not(HasSubstr("secret"))));
  EXPECT_THAT(Contents(folder / "events.jsonl"),
              AllOf(HasSubstr(R"(["unit","video-unit"])"), Not(HasSubstr("secret"))));
}

TEST_F(ServicesTest, AMalformedFileGivesOneWarningAndTheDefaults) {
  const auto file = TemporaryFolder() / "services.json";
  // The texts are empty, not an object, cut off, or hold an unknown value, an unknown ad kind, a
  // wrong type or a number out of range. Five of them set reachable to false, so finding it true
  // shows that nothing from a bad file is kept.
  for (const char* text : {"", "[]", R"({"reachable": false, "sdkKey": "secret)",
                           R"({"reachable": false, "consent": "secret"})",
                           R"({"reachable": false, "ads": {"poster": "fill"}})",
                           R"({"reachable": false, "sdkKey": ["secret"]})",
                           R"({"reachable": false, "answerDelay": 1e999})"}) {
    SCOPED_TRACE(text);
    std::ofstream(file) << text;
    testing::internal::CaptureStderr();
    const ServicesConfig config = LoadConfig(file);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(config.reachable);
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    EXPECT_THAT(log, AllOf(HasSubstr("services.json"), Not(HasSubstr("secret"))));
  }
}

TEST_F(ServicesTest, TheEventFileStaysSmallAndKeepsItsNewestLinesWhole) {
  const auto file = TemporaryFolder() / "events.jsonl";
  Journal journal(file);
  // Two thousand records of over 1000 characters come to more than 2 MB. The size is checked after
  // each one, since a later trim could hide an overshoot.
  for (int i = 0; i < 2000; ++i) {
    journal.Record("analytics",
                   {"Filler", {{"text", std::string(1000, 'x')}, {"n", i}, {"n", "again"}}});
    ASSERT_LE(std::filesystem::file_size(file), Journal::kMaxFileBytes);
  }
  // The file has to begin at the start of a record and end with number 1999, so trimming may only
  // drop whole old lines. Both entries named n survive.
  EXPECT_THAT(Contents(file),
              AllOf(StartsWith(R"({"time":)"), EndsWith("[\"n\",1999],[\"n\",\"again\"]]}\n")));
}

}  // namespace
}  // namespace services
