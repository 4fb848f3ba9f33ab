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
using Frames = std::vector<Frame>;

constexpr int kRate = 44100;

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

int Step(const Frame& a, const Frame& b) {
  return std::max(std::abs(a[0] - b[0]), std::abs(a[1] - b[1]));
}

bool IsHushed(const Frame& frame) { return Step(frame, {}) < 8; }

// The game's speaker on SDL's disk driver, which writes every frame the device plays to a file as
// fast as the mixer makes them.
class Recorder {
 public:
  explicit Recorder(const fs::path& file) : file_(file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    speaker = platform::Speaker::Open();
  }

  // Waits until `seconds` more have been played than when it was called, and returns all that
  // was played from the first sound on: on a busy machine the device may write any amount of
  // silence before it. One that writes nothing else is given up on after a minute or 64 MB.
  Frames Await(double seconds) {
    const std::size_t wanted = Played().size() + FramesIn(seconds);
    Frames frames;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while ((frames = Played()).size() < wanted && std::chrono::steady_clock::now() < deadline &&
           fs::file_size(file_) < 64 << 20) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
  }

  std::unique_ptr<platform::Speaker> speaker;

 private:
  Frames Played() const {
    std::vector<std::array<std::int16_t, 2>> raw(fs::file_size(file_) / 4);
    std::ifstream(file_, std::ios::binary)
        .read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size() * 4));
    const auto first = std::ranges::find_if(raw, [](const auto& f) { return f[0] || f[1]; });
    Frames frames;
    for (auto at = first; at != raw.end(); ++at) frames.push_back({(*at)[0], (*at)[1]});
    return frames;
  }

  fs::path file_;
};

// Where a tune that was played from `played[0]` begins again, and how the join sounds.
struct Seam {
  int at = -1;  // the frame from which the tune repeats itself exactly; -1 if none near its length
  int joinStep = 0;     // the largest step between frames, across the join
  int ownStep = 0;      // the same in the half second either side of it, the join left out
  int longestHush = 0;  // frames, within that second, all of whose samples were nearly zero
};

Seam FindSeam(const Frames& played, int length) {
  Seam seam;
  const auto repeatsFrom = [&](int at) {
    return std::equal(played.begin(), played.begin() + kRate / 5, played.begin() + at);
  };
  // The listed length is rounded to a ten-thousandth of a second.
  for (int at = length - 4; at <= length + 4 && seam.at < 0; ++at) {
    if (repeatsFrom(at)) seam.at = at;
  }
  if (seam.at < 0) return seam;
  for (int i = seam.at - kRate / 2, hush = 0; i < seam.at + kRate / 2; ++i) {
    int& largest = std::abs(i - seam.at) <= 2 ? seam.joinStep : seam.ownStep;
    largest = std::max(largest, Step(played[i], played[i - 1]));
    hush = IsHushed(played[i]) ? hush + 1 : 0;
    seam.longestHush = std::max(seam.longestHush, hush);
  }
  return seam;
}

class Music : public GameTest {
 protected:
  // What a source played of the tune, as the game plays it, from its first sound to a second past
  // the start of its second time round.
  Frames Record(const std::string& tune) {
    Recorder recorder(TemporaryFolder() / "played.raw");
    GameConfig config = Config();
    config.speaker = recorder.speaker.get();
    Restart(config);
    AudioSource* source = nullptr;
    BuildCanvas([&](Node& canvas) { source = &canvas.Add<AudioSource>(Clip(tune)); });
    source->Play();
    Frames played = recorder.Await(source->clip.Seconds() + 1.5);
    Restart(Config());  // lets go of the speaker before it closes
    return played;
  }
};

TEST_F(Music, EveryTuneRepeatsWithNoGapAndNoClickWhereItLoops) {
  std::vector<std::pair<std::string, float>> tunes;
  for (const auto& [name, info] : game->assets.clips()) {
    if (info->isMusic) tunes.emplace_back(name, info->seconds);
  }
  ASSERT_FALSE(tunes.empty());
  std::ranges::sort(tunes);
  for (const auto& [tune, seconds] : tunes) {
    SCOPED_TRACE(tune);
    const Frames played = Record(tune);
    const int length = FramesIn(seconds);
    ASSERT_GT(played.size(), length + kRate) << "the recording stopped short";
    const Seam seam = FindSeam(played, length);
    ASSERT_GE(seam.at, 0) << "it does not begin again where it ends";
    EXPECT_LE(seam.joinStep, seam.ownStep);
    EXPECT_LE(seam.longestHush, FramesIn(0.005));
  }
}

// The device streams one piece of music at a time; the one it let go is read again.
TEST_F(Music, APausedTuneThatAnotherTookOverFromGoesOnWhereItWas) {
  const fs::path sounds = Config().assetFolder / "sounds";
  const fs::path first = sounds / "eye/menu_music.ogg", second = sounds / "shell/menu_music.ogg";
  Frames alone;  // once round
  {
    Recorder recorder(TemporaryFolder() / "alone.raw");
    recorder.speaker->Play(1, first, 1, true);
    alone = recorder.Await(33);
  }
  const int seam = FindSeam(alone, FramesIn(Clip("eye/menu_music").Seconds())).at;
  ASSERT_GT(seam, 0);
  alone.resize(seam);
  const std::size_t round = alone.size();
  Frames played;
  {
    Recorder recorder(TemporaryFolder() / "played.raw");
    platform::Speaker& speaker = *recorder.speaker;
    speaker.Play(1, first, 1, true);
    recorder.Await(0.5);
    speaker.SetPaused(1, true);
    speaker.Play(2, second, 1, true);
    recorder.Await(0.5);
    EXPECT_TRUE(speaker.IsSounding(first)) << "paused, so held to be resumed";
    speaker.Stop(2);
    speaker.SetPaused(1, false);
    played = recorder.Await(0.5);
  }
  ASSERT_GT(played.size(), kRate);
  const auto heardAsAlone = [&](std::size_t at, std::size_t aloneAt, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (played[at + i] != alone[(aloneAt + i) % round]) return false;
    }
    return true;
  };
  std::size_t pausedAt = 0;
  while (pausedAt < played.size() && heardAsAlone(pausedAt, pausedAt, 1)) ++pausedAt;
  // The last tenth of a second is the first tune again: found in it, and followed back to where
  // it was resumed.
  const std::size_t tail = played.size() - kRate / 10;
  std::size_t resumed = tail, resumedAt = 0;
  while (resumedAt < round && !heardAsAlone(tail, resumedAt, kRate / 10)) ++resumedAt;
  ASSERT_LT(resumedAt, round) << "the first tune does not come back";
  while (resumed > pausedAt && heardAsAlone(resumed - 1, resumedAt + round - 1, 1)) {
    --resumed;
    resumedAt = (resumedAt + round - 1) % round;
  }
  // The stream reads a little ahead of what has been heard.
  const std::size_t ahead = (resumedAt + round - pausedAt % round) % round;
  EXPECT_LT(std::min(ahead, round - ahead), FramesIn(0.05));
  const auto between = std::ranges::subrange(played.begin() + pausedAt, played.begin() + resumed);
  EXPECT_GT(std::ranges::count_if(between, [](const Frame& f) { return !IsHushed(f); }), kRate / 4)
      << "the second tune was not heard in between";
}

}  // namespace
