/*
 * Builds a level's button out of a card, a framed picture, an optional caption, a number badge and
 * a lock. The artwork hangs from the button's face, but the lock hangs from the button node
 * itself, where SetLocked reaches it by child index.
 */
#include "kit/level_card.h"

#include "kit/buttons.h"
#include "kit/frames.h"
#include "kit/lettering.h"

namespace kit {
namespace {

void FramedPicture(Node& face, const Picture& picture, Vec2 place, float diameter) {
  face.Sprite("Disc", "kit/card_disc").At(place).image().SetSize(Vec2(diameter));
  // The floor of 1 keeps the division finite for a picture without a size. A 300 x 200 picture in
  // a disc of 160 is scaled by 147.2 / 300, about 0.49.
  const float longestSide = std::max({picture.Size().x, picture.Size().y, 1.f});
  face.Sprite("Picture", picture)
      .At(place)
      .Scaled(diameter * 0.92f / longestSide)
      .image()
      .SetPivot({0.5f, 0.5f});
}

Node& Lock(Node& card, Vec2 size) {
  Node& lock = Stretch(card.Sprite("Lock", "kit/card_veil").image(), size, {60, 60}).node();
  lock.Sprite("Padlock", "kit/lock").At(size.x / 2 - 32, size.y / 2 - 32).Scaled(0.62f).Turned(-10);
  return lock;
}

}  // namespace

Node& LevelCard(Node& parent, int number, const Picture& picture, const LevelCardOptions& options) {
  // Binds by position, so these names must keep the order of the fields in LevelCardOptions.
  const auto& [hue, size, caption, locked] = options;
  Node& card = BlankButton(parent, fmt::format("Level{}", number), size);
  Node& face = FaceOf(card);
  Card(face, "Card", size, hue);

  // On a 200 x 230 card a caption takes 36.8, leaving a disc of min(164, 141.2) = 141.2 raised to
  // y 24.4. Without one the disc is min(164, 178) = 164 at y 6.
  const float captionRoom = caption.empty() ? 0 : size.y * 0.16f;
  const float diameter = std::min(size.x - 36, size.y - 52 - captionRoom);
  FramedPicture(face, picture, {0, 6 + captionRoom / 2}, diameter);
  if (!caption.empty()) {
    Title(face, caption, TitleSizeToFit(caption, size.x - 36, captionRoom * 0.85f), hue)
        .At(0, 24 + captionRoom / 2 - size.y / 2);
  }
  Node& badge =
      face.Sprite("Badge", InHue("round", hue)).At(32 - size.x / 2, size.y / 2 - 30).Scaled(0.66f);
  Title(badge, std::to_string(number), 64, hue);

  // Built for open cards too, so that SetLocked has a child 1 to switch either way.
  Lock(card, size);
  SetLocked(card, locked);
  return card;
}

void SetLocked(Node& card, bool locked) {
  card.ChildAt(1).SetActive(locked);
  card.Require<Button>().interactable = !locked;
}

}  // namespace kit
