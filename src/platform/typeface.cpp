/*
 * Opens a font through SDL_ttf, then measures and renders single lines with it.
 */
#include "platform/typeface.h"

#include <stdexcept>

#include <SDL_ttf.h>

namespace platform {
namespace {

TTF_Font* AsFont(void* font) { return static_cast<TTF_Font*>(font); }

}  // namespace

Typeface::Typeface(const std::filesystem::path& file, int size) {
  // SDL_ttf counts these calls, and the destructor's TTF_Quit balances this one, so other
  // typefaces keep working.
  TTF_Init();
  font_ = TTF_OpenFont(file.c_str(), size);
  if (!font_) throw std::runtime_error(TTF_GetError());
  TTF_SetFontHinting(AsFont(font_), TTF_HINTING_NONE);
}

Typeface::~Typeface() {
  TTF_CloseFont(AsFont(font_));
  TTF_Quit();
}

std::optional<Bitmap> Typeface::Render(const std::string& line) const {
  return TakeSurface(TTF_RenderUTF8_Blended(AsFont(font_), line.c_str(), {255, 255, 255, 255}));
}

int Typeface::Width(const std::string& line) const {
  int width = 0;
  TTF_SizeUTF8(AsFont(font_), line.c_str(), &width, nullptr);
  return width;
}

float Typeface::MiddleOfCapitals() const {
  int capitalHeight = 0;
  TTF_GlyphMetrics(AsFont(font_), 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
  // The baseline lies one ascent below the top: with an ascent of 20 and capitals 14 high, the
  // middle is at 13.
  return TTF_FontAscent(AsFont(font_)) - capitalHeight / 2.f;
}

}  // namespace platform
