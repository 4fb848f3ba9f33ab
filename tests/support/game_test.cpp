/*
 * Owns the game under test and drives it by hand, one frame at a time. Restart replaces the whole
 * game, Build adds nodes to its current scene, and the input methods hand over an event and then
 * run a frame so that the game can respond to it. The destructor closes the game, checks the log
 * and removes the temporary folders.
 */
#include "support/game_test.h"

#include <cstdlib>

namespace fs = std::filesystem;

GameTest::~GameTest() {
  // Closed first, so that errors logged on the way out are still caught and no folder goes while
  // the game may be using it.
  game.reset();
  EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
  for (const fs::path& folder : temporaryFolders_) fs::remove_all(folder);
}

GameConfig GameTest::Config() {
  return {.assetFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets"};
}

void GameTest::Restart(GameConfig config) {
  game.emplace(std::move(config));
  game->clocks.calendar = std::chrono::sys_days{std::chrono::January / 15 / 2025};
}

void GameTest::Build(const std::function<void(Scene&)>& build) {
  Scene scene(SceneRoot());
  game->world.Build([&] { build(scene); });
  game->world.StartPending(game->world.Root());
}

Node& GameTest::BuildCanvas(const std::function<void(Node&)>& build) {
  Node* canvas = nullptr;
  Build([&](Scene& scene) { build(*(canvas = &scene.Canvas(kScreenSize))); });
  return *canvas;
}

void GameTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) game->Frame();
}

bool GameTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is tested before each frame, so one that already holds costs none.
  for (int i = 0; i < seconds * kFramesPerSecond && !done(); ++i) game->Frame();
  return done();
}

void GameTest::Press(Vec2 pixel) {
  game->input.Press(pixel);
  game->Frame();
}

void GameTest::MovePointer(Vec2 pixel) {
  game->input.Move(pixel);
  game->Frame();
}

void GameTest::Release() {
  game->input.Release(PointerPosition());
  game->Frame();
}

void GameTest::Tap(Vec2 pixel) {
  game->input.Press(pixel);
  game->input.Release(pixel);
  game->Frame();
}

void GameTest::PressKey(Key key) {
  game->input.PressKey(key);
  game->Frame();
}

void GameTest::KeyDown(Key key) {
  game->input.KeyDown(key);
  game->Frame();
}

void GameTest::KeyUp(Key key) {
  game->input.KeyUp(key);
  game->Frame();
}

fs::path GameTest::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "patchwell-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  return temporaryFolders_.emplace_back(name);
}
