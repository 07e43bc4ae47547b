// Packs the sprites of <art>/<Atlas>/*.svg into atlas.png and atlas.json; see docs/art.md.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <map>
#include <set>

#include "atlas/page.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

// Sorted, so that the page doesn't depend on the file system's order.
std::set<fs::path> FindSheets(const fs::path& artFolder) {
  std::set<fs::path> files;
  // Looks exactly one level down, as the folder that holds a sheet also gives its sprites their
  // default atlas. An SVG directly in the art folder is passed over.
  for (const fs::directory_entry& folder : fs::directory_iterator(artFolder)) {
    if (!folder.is_directory()) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
      if (file.path().extension() == ".svg") files.insert(file);
    }
  }
  return files;
}

// Throws one error with a line for each sheet that failed.
std::vector<Sprite> DrawSheets(const std::set<fs::path>& files) {
  std::vector<std::future<std::vector<Sprite>>> jobs;
  for (const fs::path& file : files) {
    // The job builds its own Sheet from a copy of the path, so threads share neither a document
    // nor a librsvg handle.
    jobs.push_back(std::async(std::launch::async, [file] { return DrawSprites(Sheet(file)); }));
  }
  std::vector<Sprite> sprites;
  std::vector<std::string> problems;
  // Jobs are collected in the order of the files, whichever ends first, so the sprites come out in
  // the same order on each run. get() rethrows what a job threw; catching it inside the loop lets
  // the remaining sheets report their problems too.
  for (auto& job : jobs) {
    try {
      for (Sprite& sprite : job.get()) sprites.push_back(std::move(sprite));
    } catch (const std::exception& error) {
      problems.emplace_back(error.what());
    }
  }
  if (!problems.empty()) throw std::runtime_error(fmt::to_string(fmt::join(problems, "\n")));
  return sprites;
}

void PrintUsageByAtlas(const std::vector<Sprite>& sprites) {
  struct Usage {
    int sprites = 0;
    long texels = 0;
  };
  std::map<std::string, Usage> atlases;
  for (const Sprite& sprite : sprites) {
    Usage& usage = atlases[sprite.source.atlas];
    usage.sprites += 1;
    usage.texels += sprite.image.Width() * sprite.image.Height();
  }
  for (const auto& [name, usage] : atlases) {
    // Gutters aren't counted, so the page fills up before these shares reach 100%. The whole is
    // 4096 * 3648 = 14942208 texels.
    fmt::print("{:<20}{:>5} sprites{:>10} texels{:>6.1f}% of the page\n", name, usage.sprites,
               usage.texels, 100.0 * usage.texels / (Page::kWidth * Page::kMaxHeight));
  }
}

void SaveLoose(const Sprite& sprite, const fs::path& outputFolder) {
  const fs::path file = outputFolder / sprite.source.atlas / (sprite.source.id + ".png");
  fs::create_directories(file.parent_path());
  sprite.image.SavePng(file);
}

void PackFolder(const fs::path& artFolder, const fs::path& outputFolder) {
  std::vector<Sprite> sprites = DrawSheets(FindSheets(artFolder));
  // partition returns the group that fails the test, here the loose sprites at the end. They have
  // to be saved before the erase, which destroys them and leaves the ones for the page.
  const auto loose = std::ranges::partition(
      sprites, [](const Sprite& sprite) { return !sprite.source.IsLoose(); });
  for (const Sprite& sprite : loose) SaveLoose(sprite, outputFolder);
  sprites.erase(loose.begin(), loose.end());
  // Printed before packing, so that the table is there to consult when the page turns out to be
  // too full.
  PrintUsageByAtlas(sprites);
  // The constructor throws on duplicates and on overflow, before Save touches either atlas file.
  // Loose pictures have been written by then.
  const Page page(std::move(sprites));
  page.Save(outputFolder);
  fmt::print("{} of {} rows used\n", page.Height(), Page::kMaxHeight);
}

}  // namespace
}  // namespace atlas

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: pack_atlas <art folder> <output folder>\n");
    return EXIT_FAILURE;
  }
  try {
    atlas::PackFolder(argv[1], argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
