#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/surface.h"
#include "engine/storage/sqlite_connection.h"

struct SDL_Texture;

// What the game is measured against: the same jobs, done with the bare libraries.
namespace playtest::bench {

// Like BareFrame::Draw, it returns when the frame has been painted.
void DrawEmptyFrame(engine::Surface& surface);

// One backdrop and 600 turned sprites of 96 px.
class BareFrame {
 public:
  explicit BareFrame(engine::Surface& surface);

  void Draw();

 private:
  using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

  Texture NewTexture(glm::ivec2 size) const;

  engine::Surface& _surface;
  Texture _backdrop;
  Texture _sprite;
  double _degrees = 0;
};

// A table like the save's, in the same journal mode, and one prepared upsert.
class BareSave {
 public:
  explicit BareSave(const std::filesystem::path& file);

  void Put(std::string_view key, std::string_view text) { _upsert.Run({key, text}); }

 private:
  engine::SqliteConnection _connection;
  engine::SqliteStatement _upsert;
};

}  // namespace playtest::bench
