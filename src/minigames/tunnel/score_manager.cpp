/*
 * Shows the score and the best, raises the tunnel's threat settings as the score grows, and runs
 * the revive panel's countdown. The score is static and rises as segments are passed, so each
 * update compares it with a private counter to see whether to redraw. FinaliseScores closes a run,
 * and GetScores must follow before the next one closes, since bestScore is refreshed there. The
 * countdown ends by setting the shared revive flag, on which the next update calls GameOver.
 */
#include "minigames/tunnel/score_manager.h"

#include <cmath>

#include "engine/ui/regions.h"
#include "minigames/arcade/revive.h"
#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/player_controller.h"
#include "minigames/tunnel/tunnel_manager.h"

namespace tunnel {
namespace {

Ref<Text> TextNamed(std::string_view name) {
  Node* found = FindNode(name);
  return found ? Ref<Text>(found->Get<Text>()) : Ref<Text>();
}

void Show(const Ref<Text>& text, int value) {
  if (text) text->text = std::to_string(value);
}

}  // namespace

void ScoreManager::OnCreate() {
  scoreText = TextNamed("ScoreText");
  scoreText2 = TextNamed("ScoreText2");
  lastText = TextNamed("LastScoreText");
  bestText = TextNamed("BestScoreText");
  if (Node* found = FindNode("LastTime")) lastTime = *found;
  if (Node* found = FindNode("BestTime")) bestTime = *found;
  GetScores();
  ShowScore(score);
}

void ScoreManager::ShowScore(int shown) {
  Show(scoreText, shown);
  Show(scoreText2, shown);
}

void ScoreManager::OnUpdate() {
  // The counter climbs by one an update: when the score jumps from 0 to 3, the texts show 3 at
  // once and are rewritten on three updates.
  if (score != scoreForUI) {
    ShowScore(score);
    ++scoreForUI;
  }
  if (playerController && !playerController->Stoped) {
    // At 400 there are still 2 threats at a chance of 60; 401 brings 4 at 50. Below 200 neither
    // value is touched.
    if (score > 400) {
      TunnelManager::maxThreats = 4;
      TunnelManager::threatChance = 50;
    } else if (score >= 200) {
      TunnelManager::maxThreats = 2;
      TunnelManager::threatChance = 60;
    }
  }
}

void ScoreManager::GetScores() {
  bestScore = settings::GetInt(kBestScoreKey);
  Show(lastText, lastScore);
  Show(bestText, bestScore);
  if (lastTime) lastTime->SetActive(hasLast);
  if (bestTime) bestTime->SetLocalPosition(Vec3{hasLast ? 0.f : -104.f, 0, 0});
}

void ScoreManager::CountRunInBest() {
  if (score > settings::GetInt(kBestScoreKey)) settings::SetInt(kBestScoreKey, score);
}

void ScoreManager::FinaliseScores() {
  lastScore = score;
  hasLast = true;
  if (score > bestScore) settings::SetInt(kBestScoreKey, score);
  score = 0;
  scoreForUI = 0;
  // scoreText2 keeps the finished score until ShowScore next runs.
  Show(scoreText, 0);
}

void ReviveTimeSlider::OnCreate() { arcade::reviveFlag = true; }

void ReviveTimeSlider::OnEnable() {
  // Unseen until the first step shows the countdown is really running: a miss that ends the run
  // at once never flashes a bare panel.
  if (auto* seen = node().Get<CanvasGroup>()) seen->alpha = 0;
  Starttimer = true;
  if (TimeSlider) TimeSlider->SetValue(TimeSlider->Maximum());
  time = 5;
}

void ReviveTimeSlider::OnDisable() {
  Starttimer = false;
  arcade::reviveFlag = true;
}

void ReviveTimeSlider::OnUpdate() {
  if (!Starttimer || arcade::reviveFlag) {
    if (player) player->GameOver();
    return;
  }
  time -= DeltaTime();
  if (auto* seen = node().Get<CanvasGroup>()) seen->alpha = 1;
  if (TimeSlider) TimeSlider->SetValue(time);
  // Rounded down, so 4.98 seconds left reads 4.
  if (Time_t) Time_t->text = std::to_string(static_cast<int>(std::floor(time)));
  if (time <= 0.1f) {
    Starttimer = false;
    arcade::reviveFlag = true;
  }
}

}  // namespace tunnel
