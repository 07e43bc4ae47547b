/*
 * Picks the language and turns keys into text for the screen. The choice is read from the
 * preferences at its first use and then held for the run. Set and Format go through the
 * one-argument ToText, which takes the row's text in the current language and puts in its line
 * breaks.
 */
#include "data/localization/localization.h"

#include <optional>
#include <utility>

#include "data/localization/data_language.h"
#include "engine/app.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/text.h"

namespace data::Localization {
namespace {

constexpr std::string_view kPreferenceKey = "Language";
// Two characters, a backslash and an n, as the table spells a line break.
constexpr std::string_view kLineBreak = "\\n";
constexpr std::size_t kMaxArguments = 3;

// Chinese counts only with a script or a region that implies one.
constexpr std::pair<std::string_view, Language> kLocales[] = {
    {"ko", Language::Korean},       {"es", Language::Spanish},
    {"fr", Language::French},       {"de", Language::German},
    {"pt", Language::Portuguese},   {"it", Language::Italy},
    {"ja", Language::Japanese},     {"zh_Hant", Language::ChineseTr},
    {"zh_TW", Language::ChineseTr}, {"zh_HK", Language::ChineseTr},
    {"zh_MO", Language::ChineseTr}, {"zh_Hans", Language::ChineseSp},
    {"zh_CN", Language::ChineseSp}, {"zh_SG", Language::ChineseSp}};

Language DeviceLanguage() {
  // The added underscore lets a bare "ko" match as "ko_", while "kok_IN" fails because a "k"
  // follows the prefix. A plain "zh" matches no entry and gives English.
  const std::string locale = engine::App::Current().GetDevice().locale + '_';
  for (const auto& [prefix, language] : kLocales) {
    if (locale.starts_with(prefix) && locale[prefix.size()] == '_') return language;
  }
  return Language::English;
}

Language LoadLanguage() {
  engine::KeyValueStore& preferences = engine::Preferences();
  const int device = static_cast<int>(DeviceLanguage());
  // Storing the device's language on the first run fixes it, so a later change of the device's
  // locale has no effect.
  if (!preferences.Has(kPreferenceKey)) preferences.Set(kPreferenceKey, device);
  // The bounds are the first and last members of Language; one added after Japanese needs a new
  // upper bound.
  return static_cast<Language>(preferences.GetInt(kPreferenceKey, device,
                                                  static_cast<int>(Language::English),
                                                  static_cast<int>(Language::Japanese)));
}

std::optional<Language>& Chosen() { return engine::RunLocal<std::optional<Language>>(); }

}  // namespace

Language CurrentLanguage() {
  if (!Chosen()) Chosen() = LoadLanguage();
  return *Chosen();
}

void SetCurrentLanguage(Language language) {
  // CurrentLanguage loads the saved choice if need be, so the comparison also holds before the
  // first use.
  if (language == CurrentLanguage()) return;
  Chosen() = language;
  engine::Preferences().Set(kPreferenceKey, static_cast<int>(language));
}

std::string ToText(std::string_view key) {
  std::string text = ToText(key, CurrentLanguage());
  // The search goes on from the replaced spot, as a real line break can't start another mark.
  for (auto at = text.find(kLineBreak); at != std::string::npos; at = text.find(kLineBreak, at)) {
    text.replace(at, kLineBreak.size(), "\n");
  }
  return text;
}

std::string ToText(std::string_view key, Language language) {
  const DataLanguage* row = DataLanguage::Get(key);
  if (!row) return fmt::format("[{}] TEXT_NOT_FOUND", key);
  return language == Language::Korean ? row->kor : row->en;
}

std::string Format(std::string_view key, const std::vector<TextArgument>& arguments) {
  std::vector<engine::FormatArgument> values;
  // An argument that is a key is looked up in the current language too; a literal goes in as it
  // is.
  for (const auto& [text, isKey] : arguments) values.emplace_back(isKey ? ToText(text) : text);
  return engine::FormatList(ToText(key), values);
}

void Set(engine::Text& text, std::string_view key) { text.SetText(ToText(key)); }

void Set(engine::Text& text, std::string_view key, const std::vector<TextArgument>& arguments) {
  // The limit holds only here; Format itself takes a list of any length.
  if (arguments.empty() || arguments.size() > kMaxArguments) {
    engine::log::Error("코드 수정 필요");
    return;
  }
  text.SetText(Format(key, arguments));
}

}  // namespace data::Localization
