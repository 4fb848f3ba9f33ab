/*
 * Runs the tools that work on lumps of dirt. Scraper holds the shared cycle: Scrape seats the tool
 * on a lump and counts it, ScratchE waits for the subclass's Scratch, and MoveBackE takes the tool
 * home, then frees it for another lump or, after the third, calls Leave. YellowDirtTool2 stays
 * outside this cycle: it breaks on the lump it hits and wakes its partner instead.
 */
#include "dentist/treatment/gum/scrapers.h"

#include "dentist/common/sound_controller_dentist.h"

namespace dentist {

void Scraper::Scrape(Node& dirt, Vec3 offset) {
  SitOn(dirt, offset);
  auto& lump = dirt.Require<GreenDirtCollider>();
  lump.DisableHint();
  // Counted as the scrape begins, so MoveBackE already sees the third lump included.
  ++totalDirtCount;
  dirt.image().CrossFadeAlpha(0, 2, Clock::Real);
  // With its collider off, a lump cannot be hit and counted twice while it fades.
  dirt.Require<Collider>().SetEnabled(false);
  StartRoutine(&Scraper::ScratchE, Ref(lump));
}

Routine Scraper::ScratchE(Ref<GreenDirtCollider> dirt) {
  dirt->onScrapeBegun.Raise();
  co_await Scratch();
  dirt->onScraped.Raise();
  onWorkDone.Raise();
  MoveBack();
  Sounds().PlayDoneEffectSound();
}

// SitOn has switched canMove off. It comes back only when the glide is over and lumps remain, so
// the tool cannot be taken halfway home.
Routine Scraper::MoveBackE() {
  co_await Seconds(1);
  GoHome();
  co_await Seconds(kGlideSeconds);
  if (totalDirtCount < kDirtCount) {
    canMove = true;
  } else {
    co_await Leave();
  }
}

void GreenDirtTool::OnCreate() {
  HandTool::OnCreate();
  CanIntract();
}

void GreenDirtTool::OnPickedUp() { Sounds().PlayScrapPick(); }

void GreenDirtTool::OnHit(Node& other) {
  if (other.tag == kGreenDirt) Scrape(other, kLanding);
}

Routine GreenDirtTool::Scratch() {
  Sounds().ScratchSound(true);
  co_await Stroke(kLanding.y);
  Sounds().ScratchSound(false);
}

Routine GreenDirtTool::Leave() {
  SlideTo({returningPos.x, -450});
  nextTool1->Send(&Interactive::CanIntract);
  nextTool2->Send(&Interactive::CanIntract);
  // Nothing is awaited here; co_return is what makes the function a coroutine, as its Routine
  // result needs.
  co_return;
}

void YellowDirtTool::OnHit(Node& other) {
  if (other.tag != kYellowDirt) return;
  if (myPartner) myPartner->CantIntract();
  Scrape(other, kLanding);
}

Routine YellowDirtTool::Scratch() {
  Sounds().PlayLaserSound();
  // Twenty pictures of 0.1 seconds fill the two seconds of the lump's fade. The last, i = 19, is
  // sprite2, so sprite1 is put back afterwards.
  for (int i = 0; i < 20; ++i) {
    Show(i % 2 == 0 ? sprite1 : sprite2);
    co_await Seconds(0.1f);
  }
  Sounds().StopLaserSound();
  Show(sprite1);
}

Routine YellowDirtTool::Leave() {
  co_await Seconds(kGlideSeconds);
  SlideTo({returningPos.x, -500});
  nextTool->ShowLevelCompletePopup();
  nextTool->NextToolCoroutineMethod();
}

void YellowDirtTool2::OnHit(Node& other) {
  if (other.tag != kYellowDirt) return;
  myPartner->CantIntract();
  // The lump keeps its collider and its picture, unlike in Scrape, so the partner can still work
  // on it.
  SitOn(other, kLanding);
  StartRoutine(&YellowDirtTool2::BreakToolE);
}

Routine YellowDirtTool2::BreakToolE() {
  co_await Seconds(0.1f);
  Sounds().PlayScratchSound();
  co_await Stroke(kLanding.y);
  RotateTo(*part1, {0, 0, -23}, Steadily(0.5f));
  RotateTo(*part2, {0, 0, 35}, Steadily(0.5f));
  Sounds().PlayToolBreakSound();
  onBroken.Raise();
  co_await Seconds(0.7f);
  MoveTo(*part1, {-232, -572}, Steadily(1));
  MoveTo(*part2, {100, -572}, Steadily(1));
  // The halves fade as they drop, and are gone before they reach the screen's edge.
  for (const Ref<Node>& half : {part1, part2}) half->image().CrossFadeAlpha(0, 0.6f);
  // Outlasts the 0.6 second fade, so the node is switched off only when the halves can no longer
  // be seen.
  co_await Seconds(0.8f);
  myPartner->CanIntract();
  node().SetActive(false);
}

}  // namespace dentist
