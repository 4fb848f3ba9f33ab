/*
 * Gives each run of a journey a forked process and turns the way it ends into true, false or an
 * exception. PlayJourney and LetTheMonkeyLoose wrap what is to be played in an Act and hand it to
 * Run, which forks; the child sets up its signals and plays through RunHere, while the parent
 * waits for its exit status. The signal handler and Run share two variables, the signal that came
 * and the process to kill. CatchInterruptions has to be called first, or an interrupting signal
 * keeps the effect it had before.
 */
#include "runner/runs.h"

#include <csignal>
#include <cstring>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include "runner/fumbler.h"
#include "runner/modes.h"
#include "runner/monkey.h"
#include "runner/repertoire.h"

namespace playthrough {
namespace {

constexpr int kInterruptions[] = {SIGINT, SIGTERM, SIGHUP};
// Nothing clears it, so after one interruption each later call of Run throws before it forks.
volatile std::sig_atomic_t interruption = 0;
volatile pid_t runningGame = 0;

// The run's game goes with the player, whose caller then removes what the run made.
void Interrupt(int signal) {
  interruption = signal;
  // Zero or less must not get to kill, which would take it for a whole group of processes;
  // runningGame is 0 between runs and -1 after a failed fork.
  if (runningGame > 0) kill(runningGame, SIGKILL);
}

void ThrowIfInterrupted() {
  if (interruption) throw Interrupted(interruption);
}

// In the run's own process: the player's signals are not its own, and it ends with the player.
void BecomeTheGame(pid_t player, const sigset_t& unblocked) {
  // Goes before the signals are unblocked: a signal held back since the fork would otherwise run
  // the player's handler here and not end the game. One that was ignored stays ignored.
  for (const int signal : kInterruptions) {
    struct sigaction caught {};
    sigaction(signal, nullptr, &caught);
    if (caught.sa_handler == Interrupt) std::signal(signal, SIG_DFL);
  }
  sigprocmask(SIG_SETMASK, &unblocked, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != player) std::_Exit(EXIT_FAILURE);  // the player died before prctl took hold
}

using Act = std::function<void(Stage&, Player&, Hand&)>;

// True only if both the act and Finish return without throwing. The two global pointers refer to
// locals of this call, so they hold no longer than it does.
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
  ThrowIfInterrupted();
  // Text still buffered would be copied by fork and printed twice, as the child's exit flushes it
  // too.
  std::fflush(nullptr);
  const pid_t player = getpid();
  // Held off until the child is known, so that an interruption always reaches it.
  sigset_t interruptions, before;
  sigemptyset(&interruptions);
  for (const int signal : kInterruptions) sigaddset(&interruptions, signal);
  sigprocmask(SIG_BLOCK, &interruptions, &before);
  const pid_t child = fork();
  if (child == 0) {
    BecomeTheGame(player, before);
    std::exit(RunHere(options, journey, run, act) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  runningGame = child;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  int status = 0;
  int waited = 0;
  // A handled signal makes waitpid return early with EINTR. Waiting again reaps the game that
  // Interrupt has just killed.
  while (child > 0 && (waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  runningGame = 0;
  if (child < 0 || waited < 0) throw Failure(std::strerror(errno));
  // Comes before the status is read, so that a game killed by Interrupt is not reported as one
  // that died by itself.
  ThrowIfInterrupted();
  if (WIFSIGNALED(status)) {
    fmt::print(stderr, "{}: {}\n", journey.name,
               WTERMSIG(status) == SIGALRM ? "the game hung" : strsignal(WTERMSIG(status)));
  }
  // Zero means a normal exit with EXIT_SUCCESS. After a plain failure RunHere has already printed
  // the reason.
  return status == 0;
}

}  // namespace

Interrupted::Interrupted(int signal)
    : runtime_error(fmt::format("interrupted by {}", strsignal(signal))), signal(signal) {}

void CatchInterruptions() {
  struct sigaction action {};
  action.sa_handler = Interrupt;
  sigemptyset(&action.sa_mask);
  for (const int signal : kInterruptions) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);  // nohup stays obeyed
  }
}

// Stops at the first run that fails. A journey without runs succeeds.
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
  // Ordinary memory would be copied at the fork, and the loop below would never see the count
  // fall.
  MonkeyTally& tally = *new (shared) MonkeyTally{options.monkeyFrames};

  int run = 0;
  for (; tally.framesLeft > 0; ++run) {
    const auto act = [&](Stage& stage, Player& player, Hand& hand) {
      for (const Play& play : road.runs) play(player);
      hand.doing = fmt::format("the monkey's run {}", run + 1);
      // Needs monkeySeed to be set. Seed 7 gives its third run 7002, so neighbouring seeds share
      // no run below a thousand runs.
      PlayLikeAMonkey(stage, *options.monkeySeed * 1000 + run, tally);
    };
    if (!Run(options, road, run, act)) return false;
  }
  std::vector<std::string_view> reached;
  for (std::size_t mode = 0; mode < ModeFolders().size(); ++mode) {
    // One bit for each folder, by index: the folder at index 2 is tested with the mask 4.
    if (tally.modesReached & (1u << mode)) reached.push_back(ModeFolders()[mode]);
  }
  fmt::print("{} frames in {} runs, in {}\n", options.monkeyFrames, run,
             reached.empty() ? "the hub alone" : fmt::format("{}", fmt::join(reached, ", ")));
  return true;
}

}  // namespace playthrough
