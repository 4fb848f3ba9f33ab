/*
 * Runs one level of the tapping game, from the bobbing start to the end panel. OnStart reads the
 * stored level and target, StartTheGame sets the course scrolling, and Tap scores until the target
 * is reached. A touch found by CollisionSensor, by physics trigger or by its own late search,
 * leads to the same GameOver, which tells a win from a loss by the score. A loss opens its panel
 * after a delay; a win waits for levelComplete to be called. Both classes share the menu's
 * GameInPlay flag, which lets the sensor report only during play.
 */
#include "minigames/heartline/circle_movement.h"

#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/physics/overlap.h"
#include "kit/press_hold.h"
#include "minigames/heartline/camera_controller.h"
#include "minigames/heartline/challenge_generator.h"
#include "minigames/heartline/keys.h"
#include "minigames/heartline/menu_controller.h"
#include "services/analytics.h"
#include "services/gameplay_ads.h"

namespace heartline {
namespace {

constexpr float kBobHeight = 0.2f;
// In radians a second, so one full bob takes about 2.1 seconds.
constexpr float kBobRate = 3;
constexpr float kTutorialGravity = 0.2f;
constexpr int kFasterAfterLevel = 5;
constexpr float kFasterBy = 2;
constexpr float kLossPanelAfter = 0.6f;
// Long enough for a run of flying taps to stop, short enough not to be waited for.
constexpr float kEndPanelSettles = 1.f;

// A missing text only logs a warning, so the level can go on without it.
void Show(const Ref<Text>& text, const std::string& words) {
  if (text) {
    text->text = words;
  } else {
    LogWarning("Varibles not assigned");
  }
}

}  // namespace

void CircleMovement::OnStart() {
  services::HideTopBanner();
  services::ShowTopBanner();
  // One copy is the centre of the bob, the other the place a won level puts the heart back to.
  _circleIntialPostion = defaultPosition = node().Position();
  LogDebug("{} starts at ({}, {})", node().name, defaultPosition.x, defaultPosition.y);
  myRigidbody = node().Get<Body>();
  myAudioPlayer = node().Get<AudioSource>();
  if (!myRigidbody) LogError("No Rigidbody Found Please Assign one on {} Object", node().name);
  if (!myAudioPlayer) LogWarning("No Audio Source found");

  Show(startBest, std::to_string(settings::GetInt(kBestKey)));
  _currentLevel = settings::GetInt(_level_No, 1);
  Show(CurrentLevel, std::to_string(_currentLevel));
  // A single step, not one for each level: level 5 scrolls at the default 5, and level 6 and all
  // later ones at 7.
  if (_currentLevel > kFasterAfterLevel) myGenerator->scrollSpeed += kFasterBy;
  _score_Required = settings::GetInt(_score_Required_Pref, _requiredFirstLevelScore);
  Show(currentScore, std::to_string(score));
  Show(_requiredScoreText, fmt::format("/ {}", _score_Required));
}

void CircleMovement::OnUpdate() {
  if (!started) {
    const float bob = kBobHeight * std::sin(kBobRate * Now());
    node().SetPosition({defaultPosition.x, defaultPosition.y + bob, defaultPosition.z});
  }
  // The press of a quick click on Go, down and up within one frame, started the level: it is not
  // a tap yet.
  if (PointerPressed() && started && !isOver && FrameCount() != startedOnFrame_) Tap();
  // Tap hides the hint on the press; it comes back on the release until the tutorial is marked
  // done.
  if (PointerReleased() && started && TapToJump && !TapToJump->IsActive() && !TutorialDone()) {
    TapToJump->SetActive(true);
  }
}

void CircleMovement::Tap() {
  if (TapToJump && TapToJump->IsActive()) TapToJump->SetActive(false);
  if (!myRigidbody) return;
  ++score;
  // It plays on being enabled and switches itself off at the end, ready for the next point.
  if (_score_TweenPlayer) _score_TweenPlayer->SetEnabled(true);
  ShowProgress();
  // The velocity is replaced, not added to, so a tap lifts the heart equally whether it was
  // falling or rising. This also ends the tutorial's weak gravity.
  Throw(1, {0, jumpForce});
  Show(currentScore, std::to_string(score));
  PlayOnce(jump);
  if (score >= _score_Required) {
    // Stored only on reaching the target, so a player who has only lost still gets the slow start.
    settings::SetString(HeartLineTutorial, std::string(kDone));
    GameOver();
  }
}

void CircleMovement::StartTheGame() {
  // OnUpdate compares this with the current frame, so the press that started the level does not
  // score.
  startedOnFrame_ = FrameCount();
  LogProgress("Started");
  settings::SetInt(kLevelStartsKey, settings::GetInt(kLevelStartsKey) + 1);
  StartPanal->SetActive(false);
  menuController->GameInPlay = true;
  if (!started) {
    started = true;
    if (myGenerator) {
      myGenerator->SetEnabled(true);
    } else {
      LogError("Please Assign all the variables");
    }
  }
  if (!myRigidbody) return;
  currentScore->node().SetActive(true);
  _requiredScoreText->node().SetActive(true);
  ShowProgress();
  Slider->node().SetActive(true);
  PlayOnce(jump);
  if (TutorialDone()) {
    Throw(1, {0, jumpForce});
  } else {
    // Until the first level is won the heart sinks slowly, and the first tap brings gravity in.
    Throw(kTutorialGravity, myRigidbody->velocity.xy());
    TapToJump->SetActive(true);
  }
}

void CircleMovement::GameOver() {
  // The sensor checks this flag before it reports, so a heart touching several obstacles, or found
  // by both of the sensor's ways, ends the level once.
  menuController->GameInPlay = false;
  if (_bloodParticals) _bloodParticals->Stop();
  LogDebug("Over");
  myGenerator->SetEnabled(false);
  Throw(0, {0, 0});
  isOver = true;

  if (score > settings::GetInt(kBestKey)) settings::SetInt(kBestKey, score);
  const std::string onThisLevel = BestOnLevelKey(_currentLevel);
  if (score > settings::GetInt(onThisLevel)) settings::SetInt(onThisLevel, score);
  // Read back after the update above, so a new best already shows on the end panel.
  Show(endBest, std::to_string(settings::GetInt(kBestKey)));
  Show(sessionScore, std::to_string(score));
  PlayOnce(crash);
  Show(_levelComplete_currentScore, std::to_string(score));
  Show(_levelComplete__requiredScoreText, std::to_string(_score_Required));

  // Tap ends the level in the same call that reaches the target, so a score still short of it
  // means that an obstacle was touched.
  if (score < _score_Required) {
    // The view holds still where the bump was, so that the vein stays put as the heart drops.
    if (_cameraController) _cameraController->SetEnabled(false);
    CallAfter(kLossPanelAfter, &CircleMovement::LevelLoss);
  } else {
    myGenerator->node().SetActive(false);
    LevelComplete_Animation();
  }
}

// Only sets the win scene up. The panel and the stored progress wait for levelComplete.
void CircleMovement::LevelComplete_Animation() {
  node().SetPosition(_circleIntialPostion);
  _cameraController->SetEnabled(false);
  _magnet->SetActive(true);
  if (_bloodParticals) _bloodParticals->node().SetActive(true);
  Vibrate();
}

void CircleMovement::levelComplete() {
  LogProgress("Completed");
  OpenEndPanel(_next_Button, _Win_Text);
  // _currentLevel itself stays as it is; the new level takes effect when OnStart next reads the
  // setting.
  settings::SetInt(_level_No, _currentLevel + 1);
  Calculate_NextLevel_RequiredScore();
  AdsCall();
}

void CircleMovement::Calculate_NextLevel_RequiredScore() {
  // The upper bound is not reached, so the defaults add 1, 2 or 3: a first target of 5 becomes 6,
  // 7 or 8.
  _increaseInRequiredScore = RandomInt(_minIncreaseValue, _maxIncreaseValue);
  _score_Required =
      settings::GetInt(_score_Required_Pref, _requiredFirstLevelScore) + _increaseInRequiredScore;
  settings::SetInt(_score_Required_Pref, _score_Required);
}

void CircleMovement::LevelLoss() {
  LogProgress("Failed");
  OpenEndPanel(_retry_Button, _Loss_Text);
  AdsCall();
}

// Shared by win and loss, which differ only in the button and the words they pass.
void CircleMovement::OpenEndPanel(const Ref<Node>& button, const Ref<Node>& words) {
  button->SetActive(true);
  words->SetActive(true);
  _levelComplete_Panal->SetActive(true);
  for (const Ref<Node>& each : {_next_Button, _retry_Button}) {
    if (each) kit::PressHold::Hold(*each, kEndPanelSettles);
  }
}

// The counter is static, so the alternation carries on when a new scene makes a new heart.
void CircleMovement::AdsCall() { GameOverCount = GameOverCount <= 0 ? GameOverCount + 1 : 0; }

// Leaves the menu's in-play flag as it is, so obstacles do nothing after a revive.
void CircleMovement::Revive() {
  menuController->HideRevvivvePanal();
  myGenerator->SetEnabled(true);
  // The flag picks a throw upward at 5 or a slow start downward at 0.5, both under full gravity.
  Throw(1, {0, MenuController::Instance()->UpCollion ? 5.f : -0.5f});
  isOver = false;
}

void CircleMovement::EnableEndPanel() {
  menuController->HideRevvivvePanal();
  currentScore->node().SetActive(false);
}

void CircleMovement::GetCurrentLevel_RequiredScore() {
  _score_Required = settings::GetInt(_score_Required_Pref, _requiredFirstLevelScore);
}

void CircleMovement::Throw(float gravityScale, Vec2 velocity) {
  myRigidbody->gravityScale = gravityScale;
  myRigidbody->velocity = Vec3(velocity);
}

// The slider runs from 0 to 1, and shows the share of the target.
void CircleMovement::ShowProgress() {
  // Both are cast first, since whole-number division would give 0 until the target is met: 3 of 5
  // must show 0.6.
  if (Slider) Slider->SetValue(static_cast<float>(score) / static_cast<float>(_score_Required));
}

bool CircleMovement::TutorialDone() const {
  return settings::GetString(HeartLineTutorial) == kDone;
}

void CircleMovement::LogProgress(const char* status) const {
  services::LogLevelProgress(kLevelEvent, status, std::to_string(_currentLevel));
}

void CircleMovement::PlayOnce(const Clip& clip) {
  if (!myAudioPlayer || !clip) {
    LogWarning("Please assign all the variables");
    return;
  }
  myAudioPlayer->PlayOneShot(clip);
}

void CollisionSensor::OnTriggerBegin(Node& /*other*/) {
  auto* menu = MenuController::Instance();
  if (!menu || !menu->GameInPlay) return;
  Touched();
}

// Without a course set, only the physics trigger reports touches.
void CollisionSensor::OnLateUpdate() {
  auto* menu = MenuController::Instance();
  if (!course || !menu || !menu->GameInPlay) return;
  if (TouchesTheCourse()) Touched();
}

namespace {

// The flat colliders on a node, found by their exact type.
template <typename Visit>
void ForEachCollider(Node& node, Visit visit) {
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const Component& component = node.ComponentAt(i);
    // An exact match leaves out classes derived from Collider, which a cast would let through.
    if (typeid(component) != typeid(Collider)) continue;
    const auto& shape = static_cast<const Collider&>(component);
    if (shape.IsEnabled()) visit(shape);
  }
}

bool Meet(const Rect& a, const Rect& b) {
  // Edges that just meet count, as when one ends at x = 1 and the other begins there. This only
  // sorts out candidates; Overlap decides.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

// Gathers the heart's colliders and the box round them all, then walks the nearby chunks' trees
// with a stack and stops at the first touch.
bool CollisionSensor::TouchesTheCourse() {
  if (!node().IsActive()) return false;
  std::vector<const Collider*>& mine = mine_;
  mine.clear();
  // Starts inside out, so that the first collider's bounds replace both corners.
  Rect reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  ForEachCollider(node(), [&](const Collider& shape) {
    mine.push_back(&shape);
    const Rect rect = shape.WorldRect();
    reach = {glm::min(reach.min, rect.min), glm::max(reach.max, rect.max)};
  });
  if (mine.empty()) return false;
  // Only the chunks that the heart stands over, and in them only the colliders whose bounds meet
  // the heart's, are measured exactly.
  std::vector<Node*>& open = open_;
  // A touch returns with nodes still listed, and their chunks may be destroyed by the next call,
  // so the list is emptied first.
  open.clear();
  for (int c = 0; c < course->ChildCount(); ++c) {
    Node& chunk = course->ChildAt(c);
    if (!chunk.IsActive()) continue;
    if (const auto* info = chunk.Get<ChallengeInfo>(); info && info->endPos) {
      // One unit of slack at each end: a chunk from 10 to 20 is skipped when the heart's box ends
      // before 9 or begins after 21. A chunk without an end marker is always searched.
      if (reach.min.x > info->GetEndPos().x + 1 || reach.max.x < chunk.Position().x - 1) continue;
    }
    open.push_back(&chunk);
  }
  while (!open.empty()) {
    Node& at = *open.back();
    open.pop_back();
    // Dropping an inactive node here drops everything under it too, as its children are never
    // pushed.
    if (!at.IsActive()) continue;
    bool touched = false;
    ForEachCollider(at, [&](const Collider& shape) {
      // The visit cannot be broken off, so once a touch is found the remaining colliders are
      // passed over.
      if (touched || !Meet(reach, shape.WorldRect())) return;
      for (const Collider* each : mine) touched = touched || Overlap(*each, shape);
    });
    if (touched) return true;
    for (int c = 0; c < at.ChildCount(); ++c) open.push_back(&at.ChildAt(c));
  }
  return false;
}

void CollisionSensor::Touched() {
  Node* root = &node();
  while (root->Parent() && root->Parent() != &SceneRoot()) root = root->Parent();
  // The climb ends just below the scene root, so CircleMovement must sit on that topmost node,
  // however deep the sensor is.
  root->Require<CircleMovement>().Over();
  if (Particals) Particals->Play();
  Vibrate();
}

}  // namespace heartline
