/*
 * Keeps an endless course by moving every chunk left and laying new ones where the last one ends.
 * The row hangs on lastChallenge: its end marker says both when to append and where.
 */
#include "minigames/heartline/challenge_generator.h"

namespace heartline {

Vec3 ChallengeInfo::GetEndPos() const { return endPos ? endPos->Position() : Vec3{}; }

void ChallengeInfo::OnStart() {
  if (!endPos) LogDebug("Please assign all the variables");
}

void ChallengeGenerator::OnStart() {
  if (!firstChallenge) LogDebug("Please assign all the variables");
  lastChallenge = firstChallenge->Get<ChallengeInfo>();
  for (int i = 0; i < 3; ++i) Append();
}

void ChallengeGenerator::OnUpdate() {
  const float step = scrollSpeed * DeltaTime();
  for (int i = 0; i < node().ChildCount(); ++i) {
    Node& chunk = node().ChildAt(i);
    chunk.SetPosition(chunk.Position() - Vec3(step, 0, 0));
    // A chunk without a ChallengeInfo still scrolls but is not removed here.
    const auto* info = chunk.Get<ChallengeInfo>();
    if (info && info->GetEndPos().x <= kRemoveAt) chunk.Destroy();
    if (lastChallenge && lastChallenge->GetEndPos().x <= kAppendAt) {
      Append();
      return;
    }
  }
}

void ChallengeGenerator::Append() {
  const Vec3 start = lastChallenge->GetEndPos();
  // The upper bound is not reached, so three templates give 0, 1 or 2. The list must not be empty.
  const auto& build = challenges[RandomInt(0, static_cast<int>(challenges.size()))];
  Node& chunk = build(node());
  chunk.SetPosition(start);
  chunk.SetRotation({});
  // The new chunk is now the row's end, so calls in a row lay chunks end to end.
  lastChallenge = chunk.Get<ChallengeInfo>();
}

}  // namespace heartline
