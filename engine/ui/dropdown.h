#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine::ui {

/// Picks one of several texts from a list that opens over everything else: below it, or above when there is more room
/// there, and scrolling when it is long. A touch outside the list closes it.
class Dropdown : public Button {
 public:
  // Set by the scene.
  Ref<Text> _caption;  ///< Shows the chosen option, and gives the list its text size.
  Color _optionTextColor = Rgb(0x27307E);
  Color _optionColor = kWhite;
  Color _chosenOptionColor = Rgb(0xD5E6FF);

  Event<int> Changed;

  const std::vector<std::string>& Options() const { return _options; }
  /// Chooses the first, without notifying.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  /// Clamped. Notifies only of a real change.
  void SetValue(int index, bool notify = true);
  /// Empty when there are no options.
  std::string ChosenOption() const;

  bool IsOpen() const;
  void Open();
  void Close();

 private:
  void OnClick() override { Open(); }
  void OnDisable() override;
  void AddOption(Object& list, int index, float height, const TextStyle& style);

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Object> _list;
};

}  // namespace engine::ui
