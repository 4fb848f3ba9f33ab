#include "runner/runs.h"

#include <csignal>
#include <cstring>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include "runner/fumbler.h"
#include "runner/modes.h"
#include "runner/monkey.h"
#include "runner/repertoire.h"

namespace playthrough {
namespace {

using Act = std::function<void(Stage&, Player&, Hand&)>;

bool RunHere(const Options& options, const Journey& journey, int run, const Act& act) {
  Stage stage(options, journey, run);
  currentStage = &stage;
  Hand hand(stage);
  hand.refusesVideos = journey.name == "campaign";
  std::optional<Fumbler> fumbler;
  if (options.clumsySeed) fumbler.emplace(hand, *options.clumsySeed);
  currentFumbler = fumbler ? &*fumbler : nullptr;
  Player player(hand, fumbler ? &*fumbler : nullptr);

  std::string fault;
  try {
    act(stage, player, hand);
    stage.Finish();
    return true;
  } catch (const TryAgain& outsideAnyStep) {
    fault = outsideAnyStep.why;
  } catch (const std::exception& failure) {
    fault = failure.what();
  }
  fmt::print(stderr, "{}: {}, in \"{}\" at frame {}: {}\n", journey.name, hand.doing,
             CurrentSceneName(), stage.frames(), fault);
  stage.Shot("failure");
  return false;
}

bool Run(const Options& options, const Journey& journey, int run, const Act& act) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) std::exit(RunHere(options, journey, run, act) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw Failure(std::strerror(errno));
  if (WIFSIGNALED(status)) {
    fmt::print(stderr, "{}: {}\n", journey.name,
               WTERMSIG(status) == SIGALRM ? "the game hung" : strsignal(WTERMSIG(status)));
  }
  return status == 0;
}

}  // namespace

bool PlayJourney(const Options& options, const Journey& journey) {
  for (int run = 0; run < std::ssize(journey.runs); ++run) {
    const auto act = [&](Stage&, Player& player, Hand&) { journey.runs[run](player); };
    if (!Run(options, journey, run, act)) return false;
  }
  return true;
}

bool LetTheMonkeyLoose(const Options& options, const Journey& road) {
  // Shared with each run's process, which counts it down.
  void* shared =
      mmap(nullptr, sizeof(MonkeyTally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw Failure(std::strerror(errno));
  MonkeyTally& tally = *new (shared) MonkeyTally{options.monkeyFrames};

  int run = 0;
  for (; tally.framesLeft > 0; ++run) {
    const auto act = [&](Stage& stage, Player& player, Hand& hand) {
      for (const Play& play : road.runs) play(player);
      hand.doing = fmt::format("the monkey's run {}", run + 1);
      PlayLikeAMonkey(stage, *options.monkeySeed * 1000 + run, tally);
    };
    if (!Run(options, road, run, act)) return false;
  }
  std::vector<std::string_view> reached;
  for (std::size_t mode = 0; mode < ModeFolders().size(); ++mode) {
    if (tally.modesReached & (1u << mode)) reached.push_back(ModeFolders()[mode]);
  }
  fmt::print("{} frames in {} runs, in {}\n", options.monkeyFrames, run,
             reached.empty() ? "the hub alone" : fmt::format("{}", fmt::join(reached, ", ")));
  return true;
}

}  // namespace playthrough
