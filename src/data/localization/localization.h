#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace data {

// The values are saved in the preferences. Every language but Korean reads the English texts.
enum class Language {
  English,
  Korean,
  Spanish,
  French,
  German,
  Portuguese,
  Italy,
  ChineseTr,
  ChineseSp,
  Japanese,
};

// What fills a placeholder: a literal text, or the text of a key.
struct TextArgument {
  std::string text;
  bool isKey = false;
};

namespace Localization {

// The saved choice; on the first run, the device's language.
Language CurrentLanguage();
// Texts on screen follow at LocalizationText::RefreshAll.
void SetCurrentLanguage(Language language);

// In the current language, with its line breaks. A missing key reads "[key] TEXT_NOT_FOUND".
std::string ToText(std::string_view key);
// As the table holds it.
std::string ToText(std::string_view key, Language language);
// The key's text with {0}, {1} and so on filled in.
std::string Format(std::string_view key, const std::vector<TextArgument>& arguments);

void Set(engine::Text& text, std::string_view key);
// Takes one to three arguments; any other number is logged and changes nothing.
void Set(engine::Text& text, std::string_view key, const std::vector<TextArgument>& arguments);

}  // namespace Localization
}  // namespace data
