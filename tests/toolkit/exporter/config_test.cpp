/*
 * Checks how the exporter's config saves, loads, finds and removes its exports. Each test starts
 * with one export in the list, so a load that replaces, keeps or empties the list can be told
 * apart.
 */
#include "toolkit/exporter/config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scratch_folder.h"

namespace toolkit {
namespace {

class ExporterConfigTest : public testing::Test {
 protected:
  ExporterConfigTest() { config.Add(tomb); }

  bool LoadText(const char* text) {
    std::ofstream(file) << text;
    return config.Load(file);
  }

  const ConfigExport tomb{{"무덤.xlsx", "Tomb", "TombRow", "Sheet", "a1"},
                          {{"ByTheme", true, {"theme", "id"}}}};
  ScratchFolder folder;
  // Initialised from folder, so it must stay declared after it.
  const std::string file = folder.File("config.json");
  Config config;
};

TEST_F(ExporterConfigTest, SurvivesASaveAndALoad) {
  // An export with nothing filled in has to survive the round trip as well.
  config.Add({});
  config.Save(file);
  Config loaded;
  ASSERT_TRUE(loaded.Load(file));
  EXPECT_EQ(loaded.Exports(), config.Exports());
  EXPECT_THROW(config.Save(folder.File("missing/config.json")), std::ios_base::failure);
}

TEST_F(ExporterConfigTest, NullAndMissingMembersAreEmpty) {
  ASSERT_TRUE(LoadText(R"({"Exports": [{"File": {"Name": "Deco", "Type": null}}]})"));
  ConfigExport deco;
  deco.file.name = "Deco";
  EXPECT_EQ(config.Exports(), std::vector{deco});
}

TEST_F(ExporterConfigTest, ABadFileKeepsTheListAndAMissingOneEmptiesIt) {
  // The last text has a valid export before the bad one, so a load that added entries as it read
  // them would be caught.
  for (const char* text : {"", "{", "[1]", R"({"Exports": 3})", R"({"Exports": [{}, 3]})"}) {
    EXPECT_FALSE(LoadText(text)) << text;
    EXPECT_EQ(config.Exports(), std::vector{tomb}) << text;
  }
  EXPECT_FALSE(config.Load(folder.File("missing.json")));
  EXPECT_TRUE(config.Exports().empty());
}

TEST_F(ExporterConfigTest, FindAndRemoveTakeTheFirstMatch) {
  config.Add(tomb);
  EXPECT_EQ(config.Find("Tomb"), &config.Exports().front());
  // TombRow is in the export, but not as the name that Find compares.
  EXPECT_EQ(config.Find("TombRow"), nullptr);
  // Matches nothing and must leave both copies; the next call removes one of the two.
  config.Remove({});
  config.Remove(*config.Find("Tomb"));
  EXPECT_EQ(config.Exports(), std::vector{tomb});
}

}  // namespace
}  // namespace toolkit
