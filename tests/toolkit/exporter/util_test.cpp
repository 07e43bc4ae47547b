/*
 * Pins down how a cell's text becomes a typed list: blanks and the outer brackets go, commas split
 * the rest, and what remains converts element by element.
 */
#include "toolkit/exporter/util.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using Texts = std::vector<std::string>;

TEST(ExporterUtilTest, ReadsCellsAsLists) {
  // Blanks go even from inside a number, so "+3 0" reads as 30.
  EXPECT_EQ(Util::ToListInt32(" [1, -2, +3 0]"), (std::vector{1, -2, 30}));
  EXPECT_EQ(Util::ToListUInt32("4000000000"), std::vector{4'000'000'000U});
  EXPECT_EQ(Util::ToListByte("0,255"), (std::vector<std::uint8_t>{0, 255}));
  EXPECT_EQ(Util::ToListSingle("[0.5, 1e2]"), (std::vector{0.5F, 100.0F}));
  EXPECT_EQ(Util::ToListString("a b,,NONE"), (Texts{"ab", "", "NONE"}));
  EXPECT_EQ(Util::ToListString("[]"), Texts{""});
}

TEST(ExporterUtilTest, EmptyCellsAndNoneHaveNoList) {
  for (const char* cell : {"", "  ", "NONE"}) {
    EXPECT_FALSE(Util::ToListSingle(cell)) << cell;
    EXPECT_FALSE(Util::ToListString(cell)) << cell;
  }
  // One NONE among the elements makes the whole list absent here, whereas ToListByte throws on the
  // same cell.
  EXPECT_FALSE(Util::ToListInt32("1,NONE"));
  EXPECT_FALSE(Util::ToListUInt32("1,NONE"));
}

TEST(ExporterUtilTest, AnElementThatDoesNotConvertThrows) {
  for (const char* cell : {"[]", "1,", "1.5", "256", "-1", "1,NONE"}) {
    EXPECT_THROW(Util::ToListByte(cell), std::invalid_argument) << cell;
  }
}

}  // namespace
}  // namespace toolkit
