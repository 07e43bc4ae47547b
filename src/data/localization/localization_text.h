#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/localization/localization.h"
#include "engine/scene/component.h"

namespace data {

// Keeps the engine::Text of its node on the text of a key, in the current language. Until it has a
// key it leaves the text alone.
class LocalizationText : public engine::Component {
 public:
  explicit LocalizationText(std::string key = {});
  LocalizationText(std::string key, std::vector<TextArgument> arguments);

  // Reaches the enabled binders; the others catch up when they are enabled.
  static void RefreshAll();

  engine::Text& GetText() const;
  const std::string& Key() const { return _textKey; }

  void Refresh();
  // Keeps the arguments that it had.
  void SetTextRefresh(std::string key);
  void SetTextRefresh(std::string key, std::vector<TextArgument> arguments);
  // A text that has never been given arguments ignores these.
  void SetValueRefresh(std::vector<TextArgument> arguments);

 protected:
  void OnEnable() override;

 private:
  std::string _textKey;
  std::optional<std::vector<TextArgument>> _arguments;
};

}  // namespace data
