#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/game.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr float kPressedBrightness = 0.85f;
constexpr float kFaintestAlpha = 0.5f / 255;
constexpr std::chrono::microseconds kDecodingPoll(500);

}  // namespace

Renderer::Renderer(Game& game)
    : game_(game), pictures_(game.assets.folder()), lettering_(game.assets.folder()) {}

void Renderer::Draw(const platform::Viewport& viewport) {
  stamps_.clear();
  Visit(game_.world.Root(), {}, 1);
  // By now every picture of the frame is being decoded, side by side, and these can queue behind.
  if (std::exchange(loadsSeen_, game_.director.loads()) != game_.director.loads()) {
    pictures_.Refresh(game_.assets);
  }
  GiveStampsTheirSprites();

  batcher_.Build(stamps_);
  gpu_.Draw(viewport, batcher_.vertices(), batcher_.batches());
  lettering_.EndFrame();
}

void Renderer::DrawOnly(const Picture& picture, const platform::Viewport& viewport) {
  const Rect screen{{0, 0}, kScreenSize};
  const Stamp stamp{&pictures_.Get(picture.info()), Affine::Onto(screen), Polygon(screen), {}};
  batcher_.Build(std::span(&stamp, 1));
  gpu_.Draw(viewport, batcher_.vertices(), batcher_.batches());
}

void Renderer::Visit(const Node& node, const Inherited& above, float brightness) {
  if (!node.IsActive()) return;
  const Inherited here = above.Through(node);
  if (here.alpha <= 0 || here.clip.Empty()) return;
  if (const auto* button = node.Get<Button>(); button && button->IsPressed()) {
    brightness *= kPressedBrightness;
  }
  clip_ = here.clip;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const auto* graphic = dynamic_cast<const Graphic*>(&node.ComponentAt(i));
    if (!graphic || !graphic->IsEnabled()) continue;
    const Color& own = graphic->color;
    const Color tint{own.r * brightness, own.g * brightness, own.b * brightness,
                     graphic->ShownAlpha() * here.alpha};
    if (tint.a >= kFaintestAlpha) Guarded(node.name, [&] { graphic->Draw(*this, tint); });
  }
  for (int i = 0; i < node.ChildCount(); ++i) Visit(node.ChildAt(i), here, brightness);
}

void Renderer::GiveStampsTheirSprites() {
  // Pictures that are decoded go to the graphics card while the rest are still being decoded, so
  // that the largest, which take the longest, hold up little else.
  auto& awaiting = stampsAwaitingSprites_;
  const auto decoded = [&](const auto& entry) { return pictures_.IsDecoded(entry.second.info()); };
  while (!awaiting.empty()) {
    if (std::ranges::none_of(awaiting, decoded)) {
      pictures_.AwaitDecoding(awaiting.front().second.info(), kDecodingPoll);
    }
    std::erase_if(awaiting, [&](const auto& entry) {
      if (!decoded(entry)) return false;
      stamps_[entry.first].sprite = &pictures_.Get(entry.second.info());
      return true;
    });
  }
}

bool Renderer::AddStamp(Stamp stamp) {
  stamp.part = stamp.part.Within(clip_);
  if (stamp.part.Empty() || stamp.toScreen.Collapsed()) return false;
  stamps_.push_back(stamp);
  return true;
}

void Renderer::DrawPicture(const Picture& picture, const Affine& toScreen, const Polygon& part,
                           Color tint) {
  if (!picture || !AddStamp({nullptr, toScreen, part, tint})) return;
  if (picture.Name() == Assets::kFlatPicture) return;
  pictures_.Want(picture.info());
  stampsAwaitingSprites_.emplace_back(stamps_.size() - 1, picture);
}

void Renderer::DrawText(const std::string& text, const TextStyle& style, const Affine& toScreen,
                        Color tint) {
  if (toScreen.Collapsed()) return;
  const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * tint.a);
  for (const Lettering::Piece& piece : lettering_.Set(text, style)) {
    AddStamp({&piece.sprite, toScreen * Affine::Onto(piece.place),
              Polygon(piece.place).Mapped(toScreen), piece.isOutline ? outline : tint});
  }
}

}  // namespace engine
