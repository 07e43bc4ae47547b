/*
 * Small stateless helpers for locales, encrypted and Base64 text, URLs, version numbers and
 * positions on a line. The locale of the system is found by reading the environment, mapping what
 * it says to a DeviceLanguage and mapping that to a code. The text helpers mostly combine the
 * functions of text.h, base64.h and TextCipher, whose exceptions pass through to the caller.
 */
#include "toolkit/util/tb_util.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <utility>

#include "toolkit/util/base64.h"
#include "toolkit/util/text.h"

namespace toolkit {
namespace {

using enum DeviceLanguage;

constexpr std::string_view kDefaultLocale = "en";
constexpr std::pair<DeviceLanguage, std::string_view> kLocales[] = {
    {Afrikaans, "af"},  {Arabic, "ar"},    {Basque, "eu"},        {Belarusian, "by"},
    {Bulgarian, "bg"},  {Catalan, "ca"},   {Chinese, "zh"},       {Czech, "cs"},
    {Danish, "da"},     {Dutch, "nl"},     {English, "en"},       {Estonian, "et"},
    {Faroese, "fo"},    {Finnish, "fi"},   {French, "fr"},        {German, "de"},
    {Greek, "el"},      {Hebrew, "iw"},    {Icelandic, "is"},     {Indonesian, "in"},
    {Italian, "it"},    {Japanese, "ja"},  {Korean, "ko"},        {Latvian, "lv"},
    {Lithuanian, "lt"}, {Norwegian, "no"}, {Polish, "pl"},        {Portuguese, "pt"},
    {Romanian, "ro"},   {Russian, "ru"},   {SerboCroatian, "sh"}, {Slovak, "sk"},
    {Slovenian, "sl"},  {Spanish, "es"},   {Swedish, "sv"},       {Thai, "th"},
    {Turkish, "tr"},    {Ukrainian, "uk"}, {Vietnamese, "vi"},
};

// What the system calls a language, where that is not the code above.
constexpr std::pair<DeviceLanguage, std::string_view> kSystemCodes[] = {
    {Belarusian, "be"},
    {Hebrew, "he"},
    {Indonesian, "id"},
    {Norwegian, "nb"},
    {Norwegian, "nn"},
    {SerboCroatian, "hr"},
    {SerboCroatian, "sr"},
    {ChineseSimplified, "zh_CN"},
    {ChineseSimplified, "zh_SG"},
    {ChineseTraditional, "zh_HK"},
    {ChineseTraditional, "zh_TW"},
};

// The last two parts get three decimal digits each, so a part of 1000 or more would run into the
// one before it.
constexpr std::array<std::int64_t, 3> kVersionWeights = {1'000'000, 1'000, 1};

constexpr std::string_view kSafeInUrls =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::size_t kEscapeLength = 3;

// Such as "ko_KR.UTF-8".
std::string_view SystemLocale() {
  // The order is that of POSIX, where LC_ALL overrides the others. A variable that is set but
  // empty counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return locale;
  }
  return {};
}

// "nb_NO.UTF-8" is cut to "nb_NO" and then to "nb", which kSystemCodes lists as Norwegian. An
// empty locale, or one such as "C", ends as Unknown, for which GetLocale falls back to the
// default.
DeviceLanguage LanguageOf(std::string_view locale) {
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view alone = withRegion.substr(0, withRegion.find('_'));
  // This table goes first because it has entries with a region. Otherwise "zh_TW" would match the
  // plain "zh" of kLocales.
  for (const auto& [language, code] : kSystemCodes) {
    if (code == withRegion || code == alone) return language;
  }
  for (const auto& [language, code] : kLocales) {
    if (code == alone) return language;
  }
  return Unknown;
}

// The byte that `text` begins with as "%XX", if it does.
std::optional<char> LeadingEscape(std::string_view text) {
  if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
  const char* last = text.data() + kEscapeLength;
  unsigned char byte = 0;
  // Both characters must be used up: "%41" gives "A", but in "%4G" the parse stops after the 4, so
  // it is no escape. Two hex digits can't overflow a byte.
  if (std::from_chars(text.data() + 1, last, byte, 16).ptr != last) return std::nullopt;
  return static_cast<char>(byte);
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const std::optional<char> escaped = LeadingEscape(text);
    // A "%" that begins no escape is copied like any other character. The result isn't decoded
    // again, so "%2541" gives "%41".
    decoded += escaped.value_or(text.front());
    text.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return decoded;
}

}  // namespace

std::string_view TBUtil::GetLocale(DeviceLanguage language) {
  for (const auto& [known, locale] : kLocales) {
    if (known == language) return locale;
  }
  return kDefaultLocale;
}

std::string_view TBUtil::GetLocale() { return GetLocale(LanguageOf(SystemLocale())); }

std::string TBUtil::EncryptString(std::string_view text, std::string_view passwordKey) {
  return TextCipher(passwordKey).Encrypt(text);
}

std::optional<std::string> TBUtil::DecryptString(std::string_view text,
                                                 std::string_view passwordKey) {
  return TextCipher(passwordKey).Decrypt(text);
}

std::string TBUtil::EncodedFromBase64String(std::string_view text) {
  const Bytes bytes = DecodeBase64(text);
  return utf8::replace_invalid(std::string(bytes.begin(), bytes.end()));
}

std::string TBUtil::EscapeURL(std::string_view url) {
  std::string escaped;
  for (const char c : url) {
    if (kSafeInUrls.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // Works byte by byte, so "é" becomes "%C3%A9". The cast matters where char is signed, as
      // such bytes would be negative there and print with a minus sign.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string TBUtil::UnescapedString(std::string_view text) {
  // Decoding comes first so that escaped white space is trimmed and escaped line breaks are
  // removed too: "%20a%0Ab%20" gives "ab".
  return Without(Trim(PercentDecode(text)), "\r\n");
}

int TBUtil::ToAppVersion(std::string_view versionText) {
  const std::vector<std::string> parts = Split(versionText, '.');
  // 64 bits hold even the largest int times 1'000'000, so the range needs checking only once,
  // after the loop. "2148" makes 2'148'000'000, which is above the largest 32-bit int, and throws
  // there.
  std::int64_t version = 0;
  for (std::size_t i = 0; i < std::min(parts.size(), kVersionWeights.size()); ++i) {
    version += ParseNumber<int>(parts[i]) * kVersionWeights[i];
  }
  if (!std::in_range<int>(version)) throw std::overflow_error("The version is too large");
  return static_cast<int>(version);
}

int TBUtil::GetAppVersion() { return ToAppVersion(MEWSOLEUM_VERSION); }

float TBUtil::Vec3InverseLerp(glm::vec3 a, glm::vec3 b, glm::vec3 value) {
  const glm::vec3 line = b - a;
  // Projects `value` onto the line, so a distance to the side doesn't count: from (0,0,0) to
  // (10,0,0), the point (5,3,0) gives 50 / 100 = 0.5. `a` and `b` must differ, or this divides by
  // zero.
  return glm::dot(value - a, line) / glm::dot(line, line);
}

}  // namespace toolkit
