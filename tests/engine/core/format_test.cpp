/*
 * Fills numbered holes in a text and compares the result with a table of expected ones, then feeds
 * in texts that must throw.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FormatTest, WritesEachKindOfHole) {
  struct Case {
    const char* composite;
    FormatArgument argument;
    const char* expected;
  };
  // Halves round away from zero on the decimal digits: 1.005f is stored slightly below 1.005 yet
  // gives 1.01, and 2.5 gives 03. D2 counts digits without the sign, and text ignores its format.
  const Case cases[] = {
      {"Lv. {0}", 12, "Lv. 12"},   {"{0}%", 0.1f, "0.1%"},       {"{0}", 3.0, "3"},
      {"{0:D2}", 7, "07"},         {"{0:D2}", -7, "-07"},        {"{0:D2}", 123, "123"},
      {"{0:F2}", 1.005f, "1.01"},  {"{0:F2}", 99.999, "100.00"}, {"{0:F1}", 3, "3.0"},
      {"{0:F0}", -0.2, "0"},       {"{0:00}", 2.5f, "03"},       {"x{0: 0.00}", 1.5f, "x 1.50"},
      {"{0:0.##}", 1.5, "1.5"},    {"{0:0.##}", 2.001, "2"},     {"{0:D2}", "fish", "fish"},
      {"{{{0}}} {0}", 1, "{1} 1"}, {"no hole", 1, "no hole"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatList(c.composite, {c.argument}), c.expected);
  EXPECT_EQ(Format("{1} of {0}", std::string("nine"), 1u), "1 of nine");
}

TEST(FormatTest, RejectsWhatDoesNotFit) {
  for (const char* composite : {"{1}", "{0", "0}", "{}", "{x}", "{0:D2}", "{0:Fx}", "{0:?}"}) {
    EXPECT_THROW(Format(composite, 1.5f), std::invalid_argument) << composite;
  }
}

}  // namespace
}  // namespace engine
