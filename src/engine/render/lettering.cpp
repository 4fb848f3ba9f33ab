/*
 * Sets a text as sprites placed around the text's own origin, and caches the finished pieces and
 * the typefaces apart. Set looks a text up by everything that shapes it; when it is new, the text
 * is broken into lines, each line is rendered in baked pixels, given a grown outline if the style
 * has one, and scaled back to the text's units. EndFrame ages both caches, while Set and
 * TypefaceFor reset the age of what they hand out, so a text stays cached only if it is asked for
 * again and again.
 */
#include "engine/render/lettering.h"

#include <sstream>

namespace engine {
namespace {

constexpr float kPixelsPerUnit = 1.5f;  // as the pictures are baked
// From line to line, as a multiple of the size: size 40 gives 40 * 1.5 * 1.18 = 70.8 pixels.
constexpr float kLineSpacing = 1.18f;
// A text goes at the 31st EndFrame after its last Set, as the count must exceed this.
constexpr int kFramesKept = 30;
// A size that nothing new was set in for ten seconds is closed: each holds its glyphs, about a
// quarter of a megabyte, and one mode's sizes are seldom the next one's.
constexpr int kTypefaceFramesKept = 600;

// Fills each line with words for as long as they fit. With no wrap, lines keep their spaces as
// written; with one, runs of spaces shrink to one. An empty text gives no lines at all.
std::vector<std::string> BreakLines(const std::string& text, const platform::Typeface& face,
                                    float wrapPixels) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (wrapPixels <= 0) {
      lines.push_back(paragraph);
      continue;
    }
    // Begun before any word is read, so that a blank paragraph still takes up a line.
    lines.emplace_back();
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
      const std::string longer = lines.back().empty() ? word : lines.back() + ' ' + word;
      // A word wider than the wrap gets a line to itself and is not split.
      if (lines.back().empty() || face.Width(longer) <= wrapPixels) {
        lines.back() = longer;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

// The letters grown by `radius` on every side. The font library's own outlines leave pinholes in
// letters as plump as ours.
platform::Bitmap Grown(const platform::Bitmap& letters, int radius) {
  const int width = letters.width + 2 * radius, height = letters.height + 2 * radius;
  // First how far each pixel is from ink along its row, then the least over the rows around it.
  std::vector<std::int16_t> along(width * letters.height, radius + 1);
  for (int y = 0; y < letters.height; ++y) {
    std::int16_t* row = &along[y * width];
    for (int x = 0; x < letters.width; ++x) {
      if (letters.pixels[y * letters.width + x].a >= 128) row[x + radius] = 0;
    }
    // A sweep each way leaves every pixel its distance to the nearest ink in its row, at most
    // radius + 1.
    for (int x = 1; x < width; ++x) row[x] = std::min<int>(row[x], row[x - 1] + 1);
    for (int x = width - 2; x >= 0; --x) row[x] = std::min<int>(row[x], row[x + 1] + 1);
  }
  std::vector<std::int16_t> squared(width * height, (radius + 1) * (radius + 1));
  for (int y = 0; y < letters.height; ++y) {
    for (int rise = -radius; rise <= radius; ++rise) {
      const std::int16_t* from = &along[y * width];
      std::int16_t* to = &squared[(y + radius + rise) * width];
      for (int x = 0; x < width; ++x)
        to[x] = std::min<std::int16_t>(to[x], from[x] * from[x] + rise * rise);
    }
  }
  // One shade for each squared distance, full up to the radius and gone one pixel beyond. With
  // radius 3, 9 gives 255, 10 gives 213 and 16 gives 0.
  std::vector<platform::Pixel> shades;
  for (int distance = 0; distance <= (radius + 1) * (radius + 1); ++distance) {
    const auto level = static_cast<std::uint8_t>(255 * Clamp01(radius + 1 - std::sqrt(distance)));
    shades.push_back({level, level, level, level});
  }
  platform::Bitmap grown{width, height, std::vector<platform::Pixel>(squared.size())};
  std::ranges::transform(squared, grown.pixels.begin(), [&](int d) { return shades[d]; });
  return grown;
}

}  // namespace

const platform::Typeface& Lettering::TypefaceFor(const TextStyle& style) {
  const int size = std::lround(style.size * kPixelsPerUnit);
  const char* file = style.font == Font::Title ? "fonts/title.otf" : "fonts/text.otf";
  // Sizes that round to the same pixels share a face: 20 and 20.2 both open at 30. The map never
  // moves its entries, so the reference holds until EndFrame erases the face.
  Face& face = typefaces_.try_emplace({style.font, size}, assetFolder_ / file, size).first->second;
  face.framesUnused = 0;
  return face.typeface;
}

const std::vector<Lettering::Piece>& Lettering::Set(const std::string& text,
                                                    const TextStyle& style) {
  // The key must hold every style field read below, or two different settings would share pieces.
  const auto [entry, isNew] = settings_.try_emplace(
      {text, style.font, style.size, style.outline, style.align, style.wrapWidth});
  Setting& setting = entry->second;
  setting.framesUnused = 0;
  if (!isNew) return setting.pieces;

  const platform::Typeface& face = TypefaceFor(style);
  const auto lines = BreakLines(text, face, style.wrapWidth * kPixelsPerUnit);
  const int outline = std::lround(style.outline * kPixelsPerUnit);
  const float spacing = style.size * kPixelsPerUnit * kLineSpacing;
  float top = (std::ssize(lines) - 1) * spacing / 2 + face.MiddleOfCapitals();
  for (const std::string& line : lines) {
    if (const auto letters = face.Render(line)) {
      const Vec2 size(letters->width, letters->height);
      // An align value of 0 puts the line's left edge at x = 0, 1 its middle and 2 its right edge.
      const Vec2 centre(size.x * (1 - static_cast<int>(style.align)) / 2, top - size.y / 2);
      const auto piece = [&](platform::Bitmap bitmap, bool isOutline) {
        const Rect place = Rect::Around(centre / kPixelsPerUnit,
                                        Vec2(bitmap.width, bitmap.height) / kPixelsPerUnit);
        return Piece{Sprite(Cutout(std::move(bitmap))), place, isOutline};
      };
      if (outline > 0) {
        // Outlines go to the front of the list, so that one line's outline never covers another
        // line's letters.
        setting.pieces.insert(setting.pieces.begin(), piece(Grown(*letters, outline), true));
      }
      setting.pieces.push_back(piece(*letters, false));
    }
    top -= spacing;
  }
  return setting.pieces;
}

void Lettering::EndFrame() {
  for (auto& [key, setting] : settings_) ++setting.framesUnused;
  std::erase_if(settings_, [](auto& entry) { return entry.second.framesUnused > kFramesKept; });
  // A typeface ages even while its cached texts are drawn, since Set returns those without asking
  // for it.
  for (auto& [key, face] : typefaces_) ++face.framesUnused;
  std::erase_if(typefaces_,
                [](auto& entry) { return entry.second.framesUnused > kTypefaceFramesKept; });
}

}  // namespace engine
