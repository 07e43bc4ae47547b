/*
 * Covers how the language is picked at start-up and how a text binder on a scene node follows it.
 * The fixture adds three rows of its own, and the tests compare what the binder shows after the
 * tables load, after its key or arguments change and after a switch of language.
 */
#include "data/localization/localization.h"

#include "data/data_manager.h"
#include "data/data_test.h"
#include "data/localization/localization_text.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/text.h"

namespace data {
namespace {

class Texts : public test::DataTest {
 protected:
  Texts() {
    Edit(
        "INSERT INTO Language (key, en, kor) VALUES ('cat', 'Cat', '고양이'), "
        "('count', '{0}\\n{1}', '{1} {0}'), ('hello', 'Hello, {0}', '안녕, {0}')");
  }

  LocalizationText& AddBinder(const std::string& key) {
    engine::Node& node = Scene().AddChild("Label");
    node.Add<engine::Text>();
    auto& binder = node.Add<LocalizationText>(key);
    Frames();
    return binder;
  }

  static std::string Shown(const LocalizationText& binder) { return binder.GetText().GetText(); }
};

TEST_F(Texts, TheDeviceChoosesTheLanguageOnTheFirstRunOnly) {
  // The language part must match as a whole: kok_IN begins like ko but gives English, as does zh
  // without its region.
  const std::pair<const char*, Language> cases[] = {
      {"", Language::English},        {"kok_IN", Language::English}, {"zh", Language::English},
      {"zh_TW", Language::ChineseTr}, {"de_AT", Language::German},   {"ko", Language::Korean}};
  for (const auto& [locale, language] : cases) {
    // Makes each pass a first run. Without it a saved language wins over the device, as the en
    // locale after the loop shows.
    engine::Preferences().Delete("Language");
    host.device.locale = locale;
    StartGame();
    EXPECT_EQ(Localization::CurrentLanguage(), language) << locale;
    EXPECT_EQ(Localization::ToText("cat"), language == Language::Korean ? "고양이" : "Cat");
  }
  host.device.locale = "en";
  StartGame();
  EXPECT_EQ(Localization::CurrentLanguage(), Language::Korean);
}

TEST_F(Texts, ABinderEnabledBeforeTheTablesCatchesUp) {
  StartRun();
  const LocalizationText& binder = AddBinder("cat");
  EXPECT_EQ(Shown(binder), "[cat] TEXT_NOT_FOUND");
  DataManager::Instance()->Initialize();
  EXPECT_EQ(Shown(binder), "Cat");
}

TEST_F(Texts, ABinderKeepsItsArgumentsAndFollowsTheLanguage) {
  StartGame();
  LocalizationText& binder = AddBinder("");
  // The flag has the argument looked up as a key, giving "Cat", while the plain one stays "cat".
  binder.SetTextRefresh("count", {{"cat", true}, {"cat"}});
  EXPECT_EQ(Shown(binder), "Cat\ncat");
  // A new key alone keeps the arguments, so {0} is still the looked-up cat.
  binder.SetTextRefresh("hello");
  EXPECT_EQ(Shown(binder), "Hello, Cat");

  binder.SetActive(false);
  Localization::SetCurrentLanguage(Language::Korean);
  LocalizationText::RefreshAll();
  binder.SetActive(true);
  EXPECT_EQ(Shown(binder), "안녕, 고양이");

  binder.SetValueRefresh({{"a"}, {"b"}, {"c"}, {"d"}});
  EXPECT_TRUE(TakeError("코드 수정 필요"));
  EXPECT_EQ(Shown(binder), "안녕, 고양이");
}

}  // namespace
}  // namespace data
