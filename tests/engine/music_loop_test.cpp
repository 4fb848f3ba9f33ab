#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/speaker.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using Frame = std::array<int, 2>;

constexpr int kRate = 44100;

int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Every frame the device played since it opened: SDL's disk driver writes them to a file, as fast
// as the mixer makes them.
std::vector<Frame> Read(const fs::path& file) {
  std::vector<std::array<std::int16_t, 2>> raw(fs::file_size(file) / 4);
  std::ifstream(file, std::ios::binary)
      .read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size() * 4));
  std::vector<Frame> frames;
  for (const auto& [left, right] : raw) frames.push_back({left, right});
  return frames;
}

std::vector<Frame> FromTheFirstSound(std::vector<Frame> frames) {
  frames.erase(frames.begin(), std::ranges::find_if(frames, [](Frame f) { return f != Frame{}; }));
  return frames;
}

int Step(const Frame& a, const Frame& b) {
  return std::max(std::abs(a[0] - b[0]), std::abs(a[1] - b[1]));
}

// Where a tune that was played from `played[0]` begins again, and how the join sounds.
struct Seam {
  int at = -1;  // the frame from which the tune repeats itself exactly; -1 if none near its length
  int joinStep = 0;     // the largest step between frames, across the join
  int ownStep = 0;      // the same in the half second either side of it, the join left out
  int longestHush = 0;  // frames, within that second, all of whose samples were nearly zero
};

Seam FindSeam(const std::vector<Frame>& played, int length) {
  Seam seam;
  const auto repeatsFrom = [&](int at) {
    for (int i = 0; i < kRate / 5; ++i) {
      if (played[at + i] != played[i]) return false;
    }
    return true;
  };
  // The listed length is rounded to a ten-thousandth of a second.
  for (int at = length - 4; at <= length + 4 && seam.at < 0; ++at) {
    if (repeatsFrom(at)) seam.at = at;
  }
  if (seam.at < 0) return seam;
  for (int i = seam.at - kRate / 2, hush = 0; i < seam.at + kRate / 2; ++i) {
    int& largest = std::abs(i - seam.at) <= 2 ? seam.joinStep : seam.ownStep;
    largest = std::max(largest, Step(played[i], played[i - 1]));
    hush = Step(played[i], {}) < 8 ? hush + 1 : 0;
    seam.longestHush = std::max(seam.longestHush, hush);
  }
  return seam;
}

class MusicLoop : public GameTest {
 protected:
  // What a source played of the tune, through the game's speaker, from the tune's first sound to
  // a second past the start of its second time round.
  std::vector<Frame> Record(const std::string& tune) {
    const fs::path file = TemporaryFolder() / "played.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const auto speaker = platform::Speaker::Open();
    GameConfig config = Config();
    config.speaker = speaker.get();
    Restart(config);
    AudioSource* source = nullptr;
    BuildCanvas([&](Node& canvas) { source = &canvas.Add<AudioSource>(Clip(tune)); });
    const auto wanted = static_cast<std::size_t>(Frames(source->clip.Seconds() + 1.5));
    source->Play();
    // On a busy machine the device may write any amount of silence before the tune starts; one
    // that writes nothing else is given up on after a minute or 64 MB.
    std::vector<Frame> frames;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while ((frames = FromTheFirstSound(Read(file))).size() < wanted &&
           std::chrono::steady_clock::now() < deadline && fs::file_size(file) < 64 << 20) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Restart(Config());  // lets go of the speaker before it closes
    return frames;
  }
};

TEST_F(MusicLoop, EveryTuneRepeatsWithNoGapAndNoClickAtItsSeam) {
  std::vector<std::pair<std::string, float>> tunes;
  for (const auto& [name, info] : game->assets.clips()) {
    if (info->isMusic) tunes.emplace_back(name, info->seconds);
  }
  ASSERT_FALSE(tunes.empty());
  std::ranges::sort(tunes);
  for (const auto& [tune, seconds] : tunes) {
    SCOPED_TRACE(tune);
    const std::vector<Frame> played = Record(tune);
    const int length = Frames(seconds);
    ASSERT_GT(played.size(), length + kRate) << "the recording stopped short";
    const Seam seam = FindSeam(played, length);
    ASSERT_GE(seam.at, 0) << "it does not begin again where it ends";
    EXPECT_LE(seam.joinStep, seam.ownStep);
    EXPECT_LE(seam.longestHush, Frames(0.005));
  }
}

}  // namespace
