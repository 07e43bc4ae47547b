#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/util/device_language.h"
#include "toolkit/util/text_cipher.h"

namespace toolkit {

// Odds and ends for talking to the outside. Every text is UTF-8.
class TBUtil {
 public:
  // Two letters; "en" for a language that has none here. Not quite ISO 639-1: Belarusian is "by",
  // Hebrew "iw" and Indonesian "in".
  static std::string_view GetLocale(DeviceLanguage language);
  // Of the language that LC_ALL, LC_MESSAGES or LANG names.
  static std::string_view GetLocale();

  // Not fit for new secrets; TextCipher has the format and the errors.
  static std::string EncryptString(std::string_view text, std::string_view passwordKey);
  static std::optional<std::string> DecryptString(std::string_view text,
                                                  std::string_view passwordKey);

  // Bytes that aren't UTF-8 become U+FFFD. Throws std::invalid_argument unless given Base64.
  static std::string EncodedFromBase64String(std::string_view text);

  // Percent-escapes all but letters, digits and "-._~"; a space is "%20".
  static std::string EscapeURL(std::string_view url);
  // Percent-decodes, trims, and removes line breaks. A "%" without two hex digits stays.
  static std::string UnescapedString(std::string_view text);

  // "2.10.7" gives 2'010'007. Missing parts count 0 and further ones are ignored. Throws
  // std::invalid_argument for a part that is no integer, std::overflow_error for too large a sum.
  static int ToAppVersion(std::string_view versionText);
  static int GetAppVersion();

  // How far along the line from `a` (0) to `b` (1) `value` lies; not clamped.
  static float Vec3InverseLerp(glm::vec3 a, glm::vec3 b, glm::vec3 value);
};

}  // namespace toolkit
