/*
 * Runs a row of looks that can be swiped, tapped, bought and chosen. OnStart makes the looks and
 * centres one; OnUpdate then moves the row with the finger, and on release picks the new current
 * look and starts SnapAndRotate, which slides it to the middle and sets it spinning. MoveAndScale
 * derives size and depth from the distance to the middle, so dragging and snapping look alike. The
 * current and last looks together tell whether the choice has changed, which decides when the spin
 * and the buttons are renewed.
 */
#include "minigames/arcade/carousel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "minigames/arcade/character_index.h"

namespace arcade {
namespace {

std::string UpperCased(std::string text) {
  for (char& letter : text)
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

void Show(const Ref<Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

CarouselItem::CarouselItem(std::string name, int price, bool free)
    : characterName(UpperCased(std::move(name))), price(price), isFree(free) {}

// For a name that did not come through the constructor above; one already upper-cased stays as it
// is.
void CarouselItem::OnCreate() { characterName = UpperCased(characterName); }

// Keyed by the upper-cased name whenever it is asked: a look's copy may be asked before its name
// has been upper-cased.
bool CarouselItem::IsUnlocked() const {
  return isFree || settings::GetInt(UpperCased(characterName)) == 1;
}

bool CarouselItem::Unlock() {
  if (IsUnlocked()) return true;
  if (Balance() < price) return false;
  settings::SetInt(UpperCased(characterName), 1);
  Pay(price);
  return true;
}

void Carousel::OnStart() {
  lockColor.a = 0;
  const int count = ItemCount();
  for (int i = 0; i < count; ++i) {
    Node& copy = MakeItem(i);
    CarouselItem& item = Item(copy);
    item.characterSequenceNumber = i;
    listCharacter.emplace_back(copy);
    if (item.look) item.look->material().color = item.IsUnlocked() ? Color{} : lockColor;
  }
  // Only once the list is full, since FirstItem keeps the stored choice within its size.
  CentreOn(FirstItem());
}

int Carousel::FirstItem() const {
  return CurrentCharacterIndexWithin(static_cast<int>(listCharacter.size()));
}

void Carousel::CentreOn(int index) {
  // An empty list ends here with no current look, and OnUpdate then does nothing.
  if (index < 0 || index >= static_cast<int>(listCharacter.size())) return;
  // A slide or a turn back still running would move the looks again after they are placed.
  StopRoutine(&Carousel::SnapAndRotate);
  StopRoutine(&Carousel::CRResetCharacterRotation);
  for (int i = 0; i < static_cast<int>(listCharacter.size()); ++i) {
    Node& copy = *listCharacter[static_cast<std::size_t>(i)];
    copy.SetLocalRotation(originalRotation);
    copy.SetLocalScale(originalScale * minScale);
    // With a space of 3 and index 2, look 0 stands 6 to the left of the middle and look 3 stands 3
    // to the right.
    copy.SetPosition(centerPoint + Vec3{characterSpace * static_cast<float>(i - index), 0, 0});
  }
  currentCharacter = listCharacter[static_cast<std::size_t>(index)];
  // The same size and depth MoveAndScale gives at the middle, so the first drag starts without a
  // jump.
  currentCharacter->SetLocalScale(originalScale * maxScale);
  currentCharacter->SetPosition(currentCharacter->Position() + Vec3{0, 0, moveForwardAmount});
  // Differs from the current look, so that OnUpdate shows the buttons for it.
  lastCurrentCharacter = {};
  hasMoved = false;
  StartRotateCurrentCharacter();
}

void Carousel::OnUpdate() {
  if (!currentCharacter) return;
  Scroll();
  // A release with no drag since the press is a tap. Scroll has to run first, as it sets hasMoved.
  Node* tapped = PointerReleased() && !hasMoved ? SideItemAt(PointerPosition()) : nullptr;
  if (tapped) {
    // Before currentCharacter changes, because the turn back is given to whichever look is
    // current.
    if (isCurrentCharacterRotating) StopRotateCurrentCharacter(true);
    lastCurrentCharacter = currentCharacter;
    currentCharacter = tapped;
    StopRoutine(&Carousel::SnapAndRotate);
    // How far the whole row must go: a look at 3 with the middle at 0 gives -3, to the left.
    StartRoutine(&Carousel::SnapAndRotate, centerPoint.x - tapped->Position().x);
  }
  if (PointerReleased() && hasMoved) {
    hasMoved = false;
    lastCurrentCharacter = currentCharacter;
    currentCharacter = FindCharacterNearestToCenter();
    StopRoutine(&Carousel::SnapAndRotate);
    StartRoutine(&Carousel::SnapAndRotate, centerPoint.x - currentCharacter->Position().x);
  }
  const CarouselItem& item = Item(*currentCharacter);
  ShowCurrent(item);
  // While a finger drags the looks, the buttons are those of the look nearest the middle, so that
  // a look sliding in never stands over the last one's button.
  if (hasMoved) {
    ShowButtons(Item(*FindCharacterNearestToCenter()));
  } else if (currentCharacter != lastCurrentCharacter) {
    ShowButtons(item);
  }
}

void Carousel::Scroll() {
  if (PointerPressed()) {
    startPos = PointerPosition();
    startTime = Now();
    hasMoved = false;
    return;
  }
  if (!PointerHeld()) return;
  endPos = PointerPosition();
  endTime = Now();
  // Measured from the last step taken, not the last frame: 3 pixels and then 3 more make 6 and
  // pass a threshold of 5.
  const Vec2 moved = endPos - startPos;
  // Two readings in one moment give no speed: the step waits for the next frame.
  if (std::abs(moved.x) < swipeThresholdX || std::abs(moved.y) > swipeThresholdY ||
      endTime <= startTime) {
    return;
  }
  // Stays set while the finger rests, so letting go after a pause still snaps and is not taken for
  // a tap.
  hasMoved = true;
  if (isCurrentCharacterRotating) StopRotateCurrentCharacter(true);
  // The finger's speed across, times the frame's time: as far as the pointer went since the last
  // reading, however long that took. A pointer held still and then moved in one step, as a
  // mouse's may, moves the looks as a finger's steady drag does.
  const float by = moved.x / 10 * scrollSpeedFactor;
  for (const Ref<Node>& item : listCharacter) MoveAndScale(*item, {by, 0, 0});
  startPos = endPos;
  startTime = endTime;
}

Node* Carousel::SideItemAt(Vec2 pixel) const {
  if (!view || !view->node().IsActive()) return nullptr;
  for (const Ref<Node>& item : listCharacter) {
    if (!item || item == currentCharacter) continue;
    const Vec3 at = item->Position();
    // Within about half a place of its middle across, and as far up or down.
    const Vec2 middle = view->WorldToScreen(at);
    // Measured through the camera, so the area to tap grows and shrinks with the looks on screen.
    // A space of 3 reaches 1.35 world units to each side.
    const float reach =
        std::abs(view->WorldToScreen(at + Vec3{characterSpace * 0.45f, 0, 0}).x - middle.x);
    if (std::abs(pixel.x - middle.x) < reach && std::abs(pixel.y - middle.y) < reach)
      return item.get();
  }
  return nullptr;
}

// Just one of the three conditions holds: a look already owned can be selected whatever the wallet
// holds.
void Carousel::ShowButtons(const CarouselItem& item) {
  const bool unlocked = item.IsUnlocked();
  const bool affordable = item.Balance() >= item.price;
  Show(selectButon, unlocked);
  Show(unlockButton, !unlocked && affordable);
  Show(lockButton, !unlocked && !affordable);
}

void Carousel::MoveAndScale(Node& item, Vec3 by) {
  Vec3 at = item.Position() + by;
  const float d = std::abs(at.x - centerPoint.x);
  const float h = characterSpace / 2;
  // Within half a space of the middle a look grows and comes forward in step. With the default
  // values, 0.75 away gives t = 0.5, a scale of 1.25 and a depth 1 forward. Depth is set from the
  // distance and not added to, so repeated moves do not build it up.
  if (d < h) {
    const float t = 1 - d / h;
    item.SetLocalScale(originalScale * Lerp(minScale, maxScale, t));
    at.z = centerPoint.z + Lerp(0.f, moveForwardAmount, t);
  } else {
    item.SetLocalScale(originalScale * minScale);
    at.z = centerPoint.z;
  }
  item.SetPosition(at);
}

// Null only for an empty list, which OnUpdate rules out by having a current look.
Node* Carousel::FindCharacterNearestToCenter() const {
  Node* nearest = nullptr;
  float best = 0;
  for (const Ref<Node>& item : listCharacter) {
    const float d = std::abs(item->Position().x - centerPoint.x);
    if (!nearest || d < best) {
      nearest = item.get();
      best = d;
    }
  }
  return nearest;
}

Routine Carousel::SnapAndRotate(float distance) {
  const float total = std::abs(distance);
  OnSnap();
  // No way to go: the snap ends at once.
  if (total > 0) {
    // The slide takes about snapTime however far it goes: 1.5 in 0.3 seconds is 5 units a second.
    const float speed = total / snapTime;
    const float sign = distance / total;
    for (float moved = 0; std::abs(moved) < total;) {
      const float left = total - std::abs(moved);
      // A long frame cannot carry the row past the middle: with 0.1 left, a step of 0.4 becomes
      // 0.1.
      const float step = std::clamp(sign * speed * DeltaTime(), -left, left);
      for (const Ref<Node>& item : listCharacter) MoveAndScale(*item, {step, 0, 0});
      moved += step;
      co_await NextFrame();
    }
  }
  // A swipe that falls back to the same look has stopped its spin, which the second test catches.
  if (currentCharacter != lastCurrentCharacter || !isCurrentCharacterRotating) {
    // No turn back here: the current look is already the new one, and the old one's turn began
    // with the swipe or tap.
    StopRotateCurrentCharacter(false);
    StartRotateCurrentCharacter();
  }
}

void Carousel::StartRotateCurrentCharacter() {
  // Two spins on one look would double its speed.
  StopRoutine(&Carousel::CRRotateCharacter);
  StartRoutine(&Carousel::CRRotateCharacter, currentCharacter);
  isCurrentCharacterRotating = true;
  OnSpin();
}

void Carousel::StopRotateCurrentCharacter(bool resetRotation) {
  StopRoutine(&Carousel::CRRotateCharacter);
  isCurrentCharacterRotating = false;
  if (resetRotation) StartRoutine(&Carousel::CRResetCharacterRotation, currentCharacter);
}

Routine Carousel::CRRotateCharacter(Ref<Node> item) {
  // Tested on each frame, so the spin ends if the node has gone.
  while (item) {
    item->Rotate({0, rotateSpeed * DeltaTime(), 0});
    co_await NextFrame();
  }
}

Routine Carousel::CRResetCharacterRotation(Ref<Node> item) {
  if (!item) co_return;
  const Vec3 from = item->LocalRotation();
  // Reckoned from the turn about y alone: 90 degrees at 180 a second take half a second.
  const float seconds = std::abs(originalRotation.y - from.y) / resetRotateSpeed;
  // No time to turn in: it is set at once.
  if (seconds <= 0) {
    item->SetLocalRotation(originalRotation);
    co_return;
  }
  for (float elapsed = 0; item;) {
    elapsed += DeltaTime();
    const float t = Clamp01(elapsed / seconds);
    item->SetLocalRotation(Lerp(from, originalRotation, t));
    if (t >= 1) break;
    co_await NextFrame();
  }
}

void Carousel::UnlockButton() {
  if (!currentCharacter) return;
  CarouselItem& item = Item(*currentCharacter);
  // Also true for a look already owned, so OnUnlocked may be called with nothing paid.
  if (!item.Unlock()) return;
  OnUnlocked(item);
  // Set here because OnUpdate leaves the buttons alone while the current and last looks are the
  // same.
  Show(unlockButton, false);
  Show(selectButon, true);
}

}  // namespace arcade
