#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// One way to draw one letter. Lengths are 64ths of a real pixel.
struct GlyphKey {
  static constexpr float kStepsPerPixel = 64;

  char32_t code = 0;
  int size = 0;
  // How far the shape is grown on every side.
  int outline = 0;
  // How far it lies to the right of the pixel grid.
  int shift = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
  // The top left corner as seen from the pen, with y up.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // The top row first.
  std::vector<std::uint8_t> coverage = {};
};

// A list of fonts, of which the first that has a letter draws it.
class Typeface {
 public:
  // Throws a FatalError that names the file it cannot read.
  explicit Typeface(const std::vector<std::filesystem::path>& files);

  // In ems.
  float Advance(char32_t code) { return Find(code).advance; }
  GlyphBitmap Rasterize(const GlyphKey& key);

 private:
  struct Letter {
    FT_FaceRec_* face;
    unsigned index;
    float advance;
  };

  const Letter& Find(char32_t code);

  // Owns the faces too.
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
  std::vector<FT_FaceRec_*> _faces;
  std::unordered_map<char32_t, Letter> _letters;
};

}  // namespace engine
