/*
 * Pins TBUtil's text conversions: encryption, Base64, URL escapes, version numbers and language
 * codes, plus one vector helper. Encrypted text is the Base64 of an 8 byte salt and the
 * ciphertext. The output of the openssl command ties that format to an outside tool, since a round
 * trip alone would also pass if both directions shared a mistake.
 */
#include "toolkit/util/tb_util.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

// The salt 0102030405060708, followed by the output of:
//   key=$(openssl kdf -keylen 24 -kdfopt digest:SHA1 -kdfopt pass:pässword
//         -kdfopt hexsalt:0102030405060708 -kdfopt iter:1000 PBKDF2 | tr -d :)
//   printf 'Mew 고양이 🐟' | iconv -f UTF-8 -t UTF-16LE | openssl enc -des-ede3-ecb -K $key
constexpr std::string_view kFromOpenSsl = "AQIDBAUGBwhGjzvnA+W4v6UAKMafYa8g4+jKwANGucs=";

TEST(TBUtilTest, DecryptsWhatTheOpenSslCommandEncrypted) {
  // The text is 10 UTF-16 units, so 20 bytes, which padding fills up to three blocks of 8.
  EXPECT_EQ(TBUtil::DecryptString(kFromOpenSsl, "pässword"), "Mew 고양이 🐟");
}

TEST(TBUtilTest, EncryptsWithAFreshSaltAndDecryptsAgain) {
  for (const char* text : {"", "four", "Mew 고양이 🐟"}) {
    const std::string encrypted = TBUtil::EncryptString(text, "key");
    EXPECT_NE(encrypted, TBUtil::EncryptString(text, "key"));
    EXPECT_EQ(TBUtil::DecryptString(encrypted, "key"), text);
  }
}

TEST(TBUtilTest, RefusesWhatItCannotDecrypt) {
  EXPECT_EQ(TBUtil::DecryptString("", "key"), std::nullopt);
  // These are the 8 bytes of the salt with nothing after them; the next text has one byte more,
  // which is no whole block.
  EXPECT_EQ(TBUtil::DecryptString("AQIDBAUGBwg=", "key"), std::nullopt);
  EXPECT_THROW(TBUtil::DecryptString("AQIDBAUGBwgJ", "key"), CipherError);
  EXPECT_THROW(TBUtil::DecryptString(kFromOpenSsl, "password"), CipherError);
  EXPECT_THROW(TBUtil::DecryptString("not Base64!", "key"), std::invalid_argument);
}

TEST(TBUtilTest, DecodesOnlyProperBase64) {
  EXPECT_EQ(TBUtil::EncodedFromBase64String("6rOg\r\n7JaR 7J20IQ=="), "고양이!");
  // The byte FF can't occur in UTF-8, so it becomes the replacement character instead of an error.
  EXPECT_EQ(TBUtil::EncodedFromBase64String("Yf8="), "a\uFFFD");
  for (const char* text : {"YQ", "Y===", "YQ==YQ==", "Y=Q=", "YQ-_"}) {
    EXPECT_THROW(TBUtil::EncodedFromBase64String(text), std::invalid_argument) << text;
  }
}

TEST(TBUtilTest, EscapesAndUnescapesUrls) {
  EXPECT_EQ(TBUtil::EscapeURL("a b+c/é_1.x"), "a%20b%2Bc%2F%C3%A9_1.x");
  EXPECT_EQ(TBUtil::UnescapedString("%20 a%0D%0Ab+%c3%A9\t%0A"), "ab+é");
  // Broken escapes stay as they are, and decoding runs once: %25 gives a percent sign that doesn't
  // join the 41 after it.
  EXPECT_EQ(TBUtil::UnescapedString("%zz %4g %2541 %4"), "%zz %4g %41 %4");
}

TEST(TBUtilTest, WeighsTheFirstThreePartsOfAVersion) {
  // The parts weigh a million, a thousand and one: 2 * 1000000 + 10 * 1000 + 7.
  EXPECT_EQ(TBUtil::ToAppVersion("2.10.7"), 2'010'007);
  EXPECT_EQ(TBUtil::ToAppVersion("1.2"), 1'002'000);
  EXPECT_EQ(TBUtil::ToAppVersion("1.2.3.beta"), 1'002'003);
  for (const char* text : {"", "1..2", "1.2b"}) {
    EXPECT_THROW(TBUtil::ToAppVersion(text), std::invalid_argument) << text;
  }
  // 3000 million is more than an int holds.
  EXPECT_THROW(TBUtil::ToAppVersion("3000.0"), std::overflow_error);
  EXPECT_GT(TBUtil::GetAppVersion(), 0);
}

TEST(TBUtilTest, LanguagesWithoutACodeAreEnglish) {
  EXPECT_EQ(TBUtil::GetLocale(DeviceLanguage::Korean), "ko");
  EXPECT_EQ(TBUtil::GetLocale(DeviceLanguage::Hungarian), "en");
  EXPECT_EQ(TBUtil::GetLocale(DeviceLanguage::ChineseSimplified), "en");
}

TEST(TBUtilTest, TheDevicesLanguageComesFromTheEnvironment) {
  for (const auto& [locale, code] : {std::pair{"ko_KR.UTF-8", "ko"},
                                     {"he_IL", "iw"},
                                     {"zh_TW.UTF-8", "en"},
                                     {"kok_IN", "en"},
                                     {"C", "en"}}) {
    // LC_ALL overrides the other locale variables, so the settings of the machine don't matter.
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(TBUtil::GetLocale(), code) << locale;
  }
  unsetenv("LC_ALL");
}

TEST(TBUtilTest, InverseLerpProjectsOntoTheLineWithoutClamping) {
  const glm::vec3 a(1, 1, 0);
  const glm::vec3 b(3, 3, 0);
  // Only the part along the line counts: (1, 1, 9) · (2, 2, 0) = 4, divided by the squared length
  // 8.
  EXPECT_FLOAT_EQ(TBUtil::Vec3InverseLerp(a, b, {2, 2, 9}), 0.5F);
  EXPECT_FLOAT_EQ(TBUtil::Vec3InverseLerp(a, b, {-1, -1, 0}), -1);
}

}  // namespace
}  // namespace toolkit
