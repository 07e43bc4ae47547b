/*
 * Decodes a PNG through libpng, row by row. The constructor reads the header and settles the
 * output format; each ReadRows call then continues where the last one stopped. libpng reports
 * errors by jumping, so both set a jump point that ends in ThrowBadAsset.
 */
#include "engine/assets/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <utility>

#include "engine/assets/asset_file.h"

namespace engine {
namespace {

// libpng's own handlers would print to stderr.
void JumpBack(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

PngReader::Decoder::Decoder()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, Ignore)),
      info(png_create_info_struct(png)) {}

PngReader::Decoder::~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

PngReader::PngReader(std::filesystem::path file)
    : _path(std::move(file)), _file(std::fopen(_path.c_str(), "rb"), std::fclose) {
  // A missing `info` also covers a failed `png`, since libpng makes no info for a null one.
  if (!_file || !_decoder.info) ThrowBadAsset(_path);
  if (setjmp(png_jmpbuf(_decoder.png))) ThrowBadAsset(_path);
  png_init_io(_decoder.png, _file.get());
  png_read_info(_decoder.png, _decoder.info);
  // Gives images without alpha an opaque one.
  png_set_add_alpha(_decoder.png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(_decoder.png, _decoder.info);
  // ReadRows counts on this row length, and palettes or 16-bit samples are not converted above.
  if (std::cmp_not_equal(png_get_rowbytes(_decoder.png, _decoder.info), Width() * kChannels)) {
    ThrowBadAsset(_path);
  }
}

int PngReader::Width() const {
  return static_cast<int>(png_get_image_width(_decoder.png, _decoder.info));
}

int PngReader::Height() const {
  return static_cast<int>(png_get_image_height(_decoder.png, _decoder.info));
}

void PngReader::ReadRows(std::span<std::uint8_t> bytes) {
  // Set anew, as the constructor's jump point died with its call.
  if (setjmp(png_jmpbuf(_decoder.png))) ThrowBadAsset(_path);
  const std::size_t rowBytes = Width() * kChannels;
  for (std::size_t start = 0; start + rowBytes <= bytes.size(); start += rowBytes) {
    png_read_row(_decoder.png, &bytes[start], nullptr);
  }
}

}  // namespace engine
