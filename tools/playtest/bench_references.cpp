/*
 * Does the bare SDL and SQLite work that the game's frames and saves are compared with. A frame
 * clears the renderer, draws and then waits for the surface to finish, so the time around it
 * covers the painting. The save reference opens its table once and then reuses one prepared
 * statement.
 */
#include "playtest/bench_references.h"

#include <SDL.h>

#include <numeric>
#include <random>

namespace playtest::bench {
namespace {

using namespace engine;

constexpr int kSprites = 600;
constexpr int kSpriteSide = 96;

// The renderer is shared with the game's frames, and a clip left on it would cut off the sprites
// drawn next.
void Clear(SDL_Renderer& renderer) {
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_RenderClear(&renderer);
}

void Finish(Surface& surface) {
  surface.Present();
  surface.Finish();
}

// The table is created unconditionally, so the file must not already hold one of that name.
SqliteConnection OpenTable(const std::filesystem::path& file) {
  SqliteConnection connection(file);
  connection.Execute(
      "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
      "CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  return connection;
}

}  // namespace

void DrawEmptyFrame(Surface& surface) {
  Clear(surface.Native());
  Finish(surface);
}

// The textures belong to the surface's renderer, so the surface must outlive this object.
BareFrame::BareFrame(Surface& surface)
    : _surface(surface),
      _backdrop(NewTexture(surface.PictureSize())),
      _sprite(NewTexture({kSpriteSide, kSpriteSide})) {
  SDL_SetTextureBlendMode(_backdrop.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(_sprite.get(), SDL_BLENDMODE_BLEND);
  // As in the game: a turned sprite is jagged without it.
  SDL_SetTextureScaleMode(_sprite.get(), SDL_ScaleModeLinear);
}

void BareFrame::Draw() {
  SDL_Renderer& renderer = _surface.Native();
  // Keeps each unturned sprite inside the picture, which must be larger than 96 px both ways for
  // the remainders below to work.
  const glm::ivec2 room = glm::ivec2(_surface.PictureSize()) - kSpriteSide;
  Clear(renderer);
  SDL_RenderCopy(&renderer, _backdrop.get(), nullptr, nullptr);
  // Seeded alike on every call, so the places repeat and only the angles change from frame to
  // frame.
  std::minstd_rand samePlaces;
  for (int i = 0; i < kSprites; ++i) {
    const SDL_Rect place{static_cast<int>(samePlaces() % room.x),
                         static_cast<int>(samePlaces() % room.y), kSpriteSide, kSpriteSide};
    SDL_RenderCopyEx(&renderer, _sprite.get(), nullptr, &place, _degrees + i, nullptr,
                     SDL_FLIP_NONE);
  }
  ++_degrees;
  Finish(_surface);
}

BareFrame::Texture BareFrame::NewTexture(glm::ivec2 size) const {
  std::vector<std::uint32_t> texels(size.x * size.y);
  // Counting from here leaves the top byte, alpha, at 0x80, so every sprite texel is half
  // transparent and really has to be blended.
  std::iota(texels.begin(), texels.end(), 0x80000000);
  Texture texture(SDL_CreateTexture(&_surface.Native(), SDL_PIXELFORMAT_ABGR8888,
                                    SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                  SDL_DestroyTexture);
  SDL_UpdateTexture(texture.get(), nullptr, texels.data(), size.x * sizeof(std::uint32_t));
  return texture;
}

BareSave::BareSave(const std::filesystem::path& file)
    : _connection(OpenTable(file)),
      _upsert(_connection,
              "INSERT INTO entries(key, value) VALUES(?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value") {}

}  // namespace playtest::bench
