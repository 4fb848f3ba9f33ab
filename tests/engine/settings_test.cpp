/*
 * Checks the saved settings from both sides: the getters tell what the game remembers, and a
 * second SQLite connection tells what the file holds. A write answers at once but reaches the file
 * at the end of a frame, so tests run a frame before they ask the outsider. Reopening starts
 * another game on the same temporary folder, as a restart would. The later tests damage the file,
 * block its commits or kill a forked game, then look at what is left.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine_test.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::settings;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Another program's view of the save.
class Outsider {
 public:
  explicit Outsider(const fs::path& file) { sqlite3_open(file.c_str(), &connection_); }
  Outsider(const Outsider&) = delete;
  // Used as a temporary, the connection closes at the end of the statement, so it holds no lock
  // while the game runs on.
  ~Outsider() { sqlite3_close(connection_); }

  // The first column of each row.
  Lines Run(const char* sql) {
    Lines rows;
    // A lambda without captures converts to the plain function pointer SQLite takes, so the rows
    // travel through the void pointer. Returning anything but 0 would abort the query.
    const auto add = [](void* into, int, char** columns, char**) {
      static_cast<Lines*>(into)->push_back(columns[0]);
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(connection_, sql, add, &rows, nullptr), SQLITE_OK) << sql;
    return rows;
  }
  Lines Saved() { return Run("SELECT key || '=' || value FROM settings ORDER BY key"); }

 private:
  sqlite3* connection_ = nullptr;
};

std::string Contents(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

class Settings : public EngineTest {
 protected:
  Settings() { Reopen(); }

  void Reopen() {
    GameConfig config = Config();
    config.dataFolder = folder;
    Reset(config);
  }

  const fs::path folder = TemporaryFolder();
  const fs::path file = folder / "settings.db";
};

TEST_F(Settings, WritesReadBackAtOnceAndAreSavedAtTheFramesEnd) {
  SetInt("coins", 5);
  SetString("name", "Ida");
  EXPECT_EQ(GetInt("coins"), 5);
  EXPECT_THAT(Outsider(file).Saved(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(Outsider(file).Saved(), ElementsAre("coins=5", "name=Ida"));
  Remove("name");
  RunFrames(1);
  EXPECT_THAT(Outsider(file).Saved(), ElementsAre("coins=5"));
}

TEST_F(Settings, EveryTypeSurvivesARestartEvenIfWrittenOnTheWayOut) {
  // The explicit length keeps the zero byte and what follows it: ë takes two bytes in UTF-8, which
  // makes 12. The quote would end an SQL literal if the text were pasted into a statement.
  const std::string awkward("Zoë'); --\0!", 12);
  // Runs while Reopen ends the old game, so no later frame is there to save these writes.
  AddProbe().on["destroy"] = [&] {
    SetInt("int", -2147483647);
    SetFloat("float", 0.1f);
    SetFloat("whole float", 2);
    SetString(awkward, awkward);
    SetString("digits", "12");
    SetString("empty", "");
  };
  Reopen();
  EXPECT_EQ(GetInt("int"), -2147483647);
  EXPECT_EQ(GetFloat("float"), 0.1f);
  EXPECT_EQ(GetFloat("whole float"), 2);
  EXPECT_EQ(GetString(awkward), awkward);
  EXPECT_EQ(GetString("digits"), "12");
  EXPECT_EQ(GetString("empty", "missing"), "");
}

TEST_F(Settings, AValueOfTheWrongTypeReadsAsMissing) {
  Outsider(file).Run(
      "INSERT INTO settings VALUES ('text', '7'), ('real', 7.0), ('whole', 7),"
      " ('huge', 1 << 40), ('blob', x'07'), ('null', NULL), (NULL, 7)");
  Reopen();
  // Each getter accepts its own stored type and nothing near it: 7.0 is no int, 7 is no float, and
  // 1 << 40 does not fit an int.
  for (const std::string key : {"text", "real", "whole", "huge", "blob", "null", "absent"}) {
    EXPECT_EQ(GetInt(key, -1), key == "whole" ? 7 : -1) << key;
    EXPECT_EQ(GetFloat(key, -1), key == "real" ? 7 : -1) << key;
    EXPECT_EQ(GetString(key, "none"), key == "text" ? "7" : "none") << key;
  }
}

// A wallet edited by hand, or left by an older build, still reads as a count the game can show.
TEST_F(Settings, ACountReadsAsTheWholeNumberStoredClampedFromZeroToTheTop) {
  Outsider(file).Run(
      "INSERT INTO settings VALUES ('negative', -5), ('past the top', 1 << 40),"
      " ('far below', -(1 << 40)), ('text', '500'), ('spaced text', ' 42 '),"
      " ('negative text', '-30'), ('huge text', '1e400'), ('real', 12.7), ('huge real', 1e300),"
      " ('words', 'five hundred'), ('nan text', 'nan'), ('empty', ''), ('blob', x'07'),"
      " ('null', NULL)");
  Reopen();
  // The fallback 9 tells missing from zero: a blob, a NULL and an absent key give 9, but text
  // without a number gives 0. A real loses its fraction, 12.7 to 12.
  const std::pair<std::string_view, int> cases[] = {{"negative", 0},
                                                    {"past the top", INT_MAX},
                                                    {"far below", 0},
                                                    {"text", 500},
                                                    {"spaced text", 42},
                                                    {"negative text", 0},
                                                    {"huge text", INT_MAX},
                                                    {"real", 12},
                                                    {"huge real", INT_MAX},
                                                    {"words", 0},
                                                    {"nan text", 0},
                                                    {"empty", 0},
                                                    {"blob", 9},
                                                    {"null", 9},
                                                    {"absent", 9}};
  for (const auto& [key, count] : cases) EXPECT_EQ(GetCount(key, 9), count) << key;
}

TEST(Count, AddingStopsAtTheTopAndAtZeroInsteadOfWrapping) {
  EXPECT_EQ(AddToCount(INT_MAX - 98, 100), INT_MAX);
  EXPECT_EQ(AddToCount(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(AddToCount(5, std::int64_t{1} << 62), INT_MAX);
  EXPECT_EQ(AddToCount(3, -5), 0);
  EXPECT_EQ(AddToCount(3, std::numeric_limits<std::int64_t>::min()), 0);
  EXPECT_EQ(AddToCount(40, -15), 25);
}

TEST_F(Settings, EachDamagedSaveIsSetAsideUnchangedAndTheGameStartsAfresh) {
  const Action damages[] = {
      [&] { std::ofstream(file) << std::string(500, 'x'); },
      [&] { fs::resize_file(file, fs::file_size(file) / 2); },
      [&] { std::fstream(file).seekp(4096) << std::string(4096, '\xff'); },
      [&] { Outsider(file).Run("DROP TABLE settings; CREATE TABLE settings(other)"); }};
  Lines damaged;
  for (const Action& damage : damages) {
    SCOPED_TRACE(damaged.size());
    SetInt("coins", 5);
    // Ending the game saves the coins and closes the file, so the damage hits a complete save that
    // the game no longer writes to.
    game.reset();
    damage();
    damaged.push_back(Contents(file));
    CaptureStderr();
    Reopen();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("damaged"));
    EXPECT_FALSE(Has("coins"));
    SetInt("fresh", 1);
    RunFrames(1);
    EXPECT_THAT(Outsider(file).Saved(), ElementsAre("fresh=1"));
  }
  Lines kept;
  for (const auto& entry : fs::directory_iterator(folder)) kept.push_back(Contents(entry));
  // One match per damaged save means that a later one did not overwrite an earlier one under the
  // same name.
  for (const std::string& bytes : damaged) EXPECT_EQ(std::ranges::count(kept, bytes), 1);
}

TEST_F(Settings, AFailedCommitIsReportedOnceAndTriedAgainWithNothingLost) {
  Outsider outsider(file);
  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Lowers the soft limit alone, since the hard one must stay for the limit to be raised again.
  // Ignoring SIGXFSZ turns a fatal signal into a failed write.
  const rlimit full{1000, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  // BEGIN IMMEDIATE holds the write lock, so the game can't commit until the rollback.
  const std::pair<Action, Action> troubles[] = {
      {[&] { outsider.Run("BEGIN IMMEDIATE"); }, [&] { outsider.Run("ROLLBACK"); }},
      {[&] { setrlimit(RLIMIT_FSIZE, &full); }, [&] { setrlimit(RLIMIT_FSIZE, &roomy); }}};
  for (const auto& [begin, end] : troubles) {
    SetInt("coins", 100);
    Remove("hat");
    RunFrames(1);
    CaptureStderr();
    begin();
    SetInt("coins", 40);
    RunSeconds(3);
    SetInt("hat", 1);
    RunSeconds(3);
    end();
    const std::string said = GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("not saved"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(GetInt("coins"), 40);
    EXPECT_THAT(outsider.Saved(), ElementsAre("coins=100"));
    RunSeconds(1);
    EXPECT_THAT(outsider.Saved(), ElementsAre("coins=40", "hat=1"));
  }
}

TEST_F(Settings, AKilledGameKeepsEveryCommittedFrameAndNeverHalfOfOne) {
  constexpr int kKeys = 40;
  const auto key = [](int index) { return fmt::format("{:0300}", index); };  // several pages
  for (int round = 0; round < 20; ++round) {
    // An open SQLite connection must not be carried through a fork.
    game.reset();
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      try {
        Reopen();
        for (int frame = GetInt(key(0)) + 1;; ++frame) {
          // All keys get the same number within one frame, so two different numbers in the file
          // would betray half a commit.
          for (int i = 0; i < kKeys; ++i) SetInt(key(i), frame);
          RunFrames(1);
          if (write(reports[1], &frame, sizeof frame) < 0) break;
        }
      } catch (...) {  // must not get back into the test runner
      }
      _exit(1);
    }

    // If the parent kept this end open, its reads would wait for ever instead of meeting the end
    // of the pipe.
    close(reports[1]);
    int committed = 0, status = 0;
    const auto readReport = [&] { return read(reports[0], &committed, sizeof committed) > 0; };
    EXPECT_TRUE(readReport());
    // From 0 to 13.3 ms, so the kill falls at different points of a frame.
    usleep(round * 700);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // Reads on to the last report; the end of the pipe leaves committed as it was.
    while (readReport()) {
    }
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Reopen();
    // The kill can fall after a commit but before its report, so the file may be one frame ahead.
    EXPECT_THAT(GetInt(key(0)), testing::AnyOf(committed, committed + 1));
    for (int i = 1; i < kKeys; ++i) ASSERT_EQ(GetInt(key(i)), GetInt(key(0)));
  }
}

}  // namespace
