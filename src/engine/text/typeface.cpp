/*
 * Finds letters in a list of FreeType fonts and renders them as coverage bitmaps. Find chooses a
 * face once for each code point and remembers it; measuring and rendering both go through it and
 * so agree on the font.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>

#include "engine/assets/asset_file.h"

namespace engine {
namespace {

// Grows the glyph's outline in place.
void Thicken(FT_Library library, FT_Glyph& glyph, int radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Replaces the glyph by its outer border and frees the old one. Filled, that border covers the
  // letter as well.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width),
                     static_cast<int>(source.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows can be padded, so the step between them is the pitch and not the width.
    const std::uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

// A font may list a letter and yet map it to a blank.
bool Draws(FT_Face face, char32_t code) {
  const FT_UInt index = FT_Get_Char_Index(face, code);
  // Index 0 is the font's missing glyph. A space has no contours and so counts as not drawn by any
  // font.
  return index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 &&
         face->glyph->outline.n_contours > 0;
}

}  // namespace

Typeface::Typeface(const std::vector<std::filesystem::path>& files)
    : _library(nullptr, FT_Done_FreeType) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // Owned before a face is opened, so that a throw for a bad file still frees the library and the
  // faces opened so far.
  _library.reset(library);
  for (const std::filesystem::path& file : files) {
    if (FT_New_Face(library, file.c_str(), 0, &_faces.emplace_back()) != 0) ThrowBadAsset(file);
  }
}

GlyphBitmap Typeface::Rasterize(const GlyphKey& key) {
  const Letter& letter = Find(key.code);
  FT_Glyph glyph = nullptr;
  // With no resolution given FreeType assumes 72 dpi, where a point is a pixel, so the key's 64ths
  // of a pixel can be passed as they are.
  if (FT_Set_Char_Size(letter.face, 0, key.size, 0, 0) != 0 ||
      FT_Load_Glyph(letter.face, letter.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(letter.face->glyph, &glyph) != 0) {
    return {};
  }
  if (key.outline > 0) Thicken(_library.get(), glyph, key.outline);
  FT_Vector shift{key.shift, 0};
  GlyphBitmap bitmap;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0) {
    bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  // On success this is the bitmap that took the outline's place, on failure still the outline;
  // either way it is freed once.
  FT_Done_Glyph(glyph);
  return bitmap;
}

const Typeface::Letter& Typeface::Find(char32_t code) {
  if (const auto known = _letters.find(code); known != _letters.end()) return known->second;

  const auto able =
      std::ranges::find_if(_faces, [code](FT_Face face) { return Draws(face, code); });
  // The first font steps in when none draws the letter, which is how a space gets its advance.
  const FT_Face face = able == _faces.end() ? _faces.front() : *able;
  const FT_UInt index = FT_Get_Char_Index(face, code);
  FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
  // Unscaled advances are in font units: 500 with 1000 units to the em is 0.5.
  const float advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
  return _letters[code] = Letter{face, index, advance};
}

}  // namespace engine
