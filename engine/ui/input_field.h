#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine::ui {

/// One line of editable text. A tap begins editing; Enter, Escape, a touch elsewhere or being hidden ends it.
class InputField : public Control {
 public:
  /// Limits what can be typed or pasted. The numbers allow a leading minus; a decimal has one "." or ",".
  enum class Content { Any, Integer, Decimal };

  // Set by the scene.
  Ref<Text> _label;        ///< Left-aligned and filling its parent, which should clip: it slides to show the caret.
  Ref<Text> _placeholder;  ///< Optional. Shown while the field is empty.
  Ref<Rect> _caret;        ///< Optional. A child of the label, anchored to its left edge.
  Content _content = Content::Any;
  size_t _maxLength = 0;  ///< In characters; 0 means any.

  Event<const std::string&> Changed;
  /// However editing ended. Escape first puts back the text that it began with.
  Event<const std::string&> EditEnded;

  const std::string& Value() const { return _value; }
  /// Taken as it is, whatever the content type. Notifies only of a real change.
  void SetValue(std::string value, bool notify = true);

  bool IsEditing() const;
  void BeginEditing();
  void EndEditing();

 private:
  void OnEnable() override { Show(); }
  void OnFrame() override;
  void OnDisable() override { EndEditing(); }
  void OnPointerClick(const Pointer& pointer) override;
  void OnKey(Key key);
  void Type(std::string_view typed);
  bool Allows(std::u32string_view text, size_t caret, char32_t character) const;
  void Edit(const std::u32string& text, size_t caret);
  void MoveCaret(size_t caret);
  void Show();

  std::string _value;
  std::string _valueBeforeEditing;
  size_t _caretIndex = 0;  // in characters
  double _caretMovedAt = 0;
};

}  // namespace engine::ui
