/*
 * Sets up the game for one run and drives it frame by frame. The constructor fills in the save,
 * opens the camera and benchmark that the options call for, and loads the first scene. Each Frame
 * then advances the game, has the watchman check it, looks for unpainted screen and takes the
 * pictures that are due, in that order. SetInLevel decides when those last two steps apply.
 */
#include "runner/stage.h"

#include <unistd.h>

#include "app/catalogue.h"
#include "runner/sight.h"

namespace playthrough {
namespace {

// A game that has gone this long without finishing a second's frames has hung.
constexpr unsigned kHangSeconds = 120;

// A shade or fader of flat colour over the whole screen, at least half opaque.
bool UnderEvenFade() {
  return !ActiveNodesWhere([](const Node& node) {
            const Image* image = node.Get<Image>();
            if (!image || !image->IsEnabled() || image->picture != Picture::Flat()) return false;
            const Rect area = node.ToScreen().Bounds(image->Area());
            return image->ShownAlpha() >= 0.5f && glm::all(glm::lessThanEqual(area.min, Vec2(1))) &&
                   glm::all(glm::greaterThanEqual(area.max, kScreenSize - 1.f));
          }).empty();
}

}  // namespace

// The clumsy seed goes before the monkey's, and the run is added to it: seed 5 in run 2 gives 7.
Stage::Stage(const Options& options, const Journey& journey, int run)
    : options_(options),
      run_(run),
      game_({.assetFolder = app::AssetFolder(),
             .dataFolder = options.dataFolder,
             .scenes = app::Catalogue(),
             .seed = options.clumsySeed.value_or(options.monkeySeed.value_or(0)) + run}) {
  using namespace std::chrono;
  // A fixed calendar, an hour further on with each run, keeps the machine's own date out of the
  // game.
  game_.clocks.calendar = sys_days{January / 15 / 2025} + hours(run);
  // Only the first run writes the save, so that later ones do not overwrite what was stored since.
  // It has to be there before the first scene loads.
  if (run == 0) {
    for (const auto& [key, value] : journey.save) settings::SetInt(key, value);
  }
  if (!options.shotsFolder.empty()) std::filesystem::create_directories(options.shotsFolder);
  // Shot and CheckPainted use the camera without testing for it, so each option that leads to them
  // must be listed here.
  if (!options.shotsFolder.empty() || options.bench || options.unpaintedLimit > 0) {
    camera_.emplace(game_);
  }
  if (options.bench) bench_.emplace(game_, *camera_);
  journey.firstScene.empty() ? LoadScene(0) : LoadScene(journey.firstScene);
}

void Stage::Frame() {
  // Each call replaces the alarm before it. If none follows in time, SIGALRM ends the process, and
  // Run reports that the game hung.
  if (frames_++ % kFramesPerSecond == 0) alarm(kHangSeconds);
  bench_ ? bench_->Frame() : game_.Frame();
  // A frame that the game reads back is drawn, as a window would, even between shots.
  if (camera_ && !bench_ && camera_->renderer().ScreenWanted()) camera_->Draw();
  watchman_.Check(game_);
  if (inLevel_ && options_.unpaintedLimit > 0) CheckPainted();
  // Counted from the last picture of whatever label, so one that a script takes puts off the next
  // "later".
  const float sinceShot = (frames_ - lastShotFrame_) * kFrameSeconds;
  // As the benchmark counts frames: a script that plays no level is pictured throughout.
  const bool pictured = inLevel_ || !sawLevel_;
  if (pictured && options_.shotEvery > 0 && sinceShot >= options_.shotEvery) Shot("later");
}

void Stage::CheckPainted() {
  if (UnderEvenFade()) return;
  // A scene without a camera is drawn through a default one.
  const Camera* main = Camera::Main();
  const Color bare = main ? main->clearColor : Camera().clearColor;
  // Allows for rounding: a channel of 0.5 is 127.5 out of 255, and 126 to 129 match it.
  const auto near = [](std::uint8_t channel, float value) {
    return std::abs(channel - value * 255) <= 2;
  };
  const platform::Bitmap picture = camera_->Photograph();
  const platform::Pixel first = picture.pixels.front();
  std::size_t unpainted = 0;
  std::size_t likeFirst = 0;
  for (const platform::Pixel& pixel : picture.pixels) {
    unpainted += near(pixel.r, bare.r) && near(pixel.g, bare.g) && near(pixel.b, bare.b);
    likeFirst += pixel.r == first.r && pixel.g == first.g && pixel.b == first.b;
  }
  const auto share = [&](std::size_t count) {
    return static_cast<float>(count) / static_cast<float>(picture.pixels.size());
  };
  // A picture that is nearly all one colour passes, even if that colour is the bare one.
  if (share(likeFirst) > 0.99f || share(unpainted) <= options_.unpaintedLimit) return;
  Shot("unpainted");
  throw Failure(fmt::format("{:.0f}% of the screen is unpainted", share(unpainted) * 100));
}

void Stage::Shot(const std::string& label) {
  if (options_.shotsFolder.empty()) return;
  // The eighth shot of run 0, labelled "selection", becomes "0008-selection.png". A slash in a
  // label would otherwise name a folder.
  std::string name = fmt::format("{}{:03} {}.png", run_, ++shots_, label);
  std::ranges::replace_if(
      name, [](char letter) { return letter == ' ' || letter == '/'; }, '-');
  camera_->Save(options_.shotsFolder / name);
  lastShotFrame_ = frames_;
}

void Stage::SetInLevel(bool inLevel) {
  inLevel_ = inLevel;
  // Set by a false too: a script that begins with SetInLevel(false) gets no timed pictures until
  // its level starts.
  sawLevel_ = true;
  if (bench_) bench_->SetInLevel(inLevel);
}

void Stage::SetTimed(bool timed) {
  if (bench_) bench_->SetInLevel(timed);
}

void Stage::NoteMemory(std::string label) {
  if (bench_) bench_->NoteMemory(std::move(label));
}

// RunHere gets here only after the act has succeeded, so a failed run prints no report.
void Stage::Finish() {
  if (bench_) fmt::print("{}\n", bench_->Report());
}

}  // namespace playthrough
