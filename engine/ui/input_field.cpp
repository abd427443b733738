/*
 * Edits a line of text stored as UTF-8 while the caret counts characters, so each edit decodes the
 * value, changes it and encodes it again. Typing and deleting go through Edit, then MoveCaret,
 * then Show, which brings the label, placeholder and caret up to date. At most one field is edited
 * at a time, and it listens to the keyboard only between BeginEditing and EndEditing.
 */
#include "engine/ui/input_field.h"

#include <utility>

#include "engine/core/device.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/placement.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretRoom = 6;

// Shared by all fields; empty while none is being edited.
Ref<InputField> edited;

/// How far from the start of the text each place for the caret is.
std::vector<float> CaretStops(std::string_view text, float size) {
  const TextLayout layout(RichText(text, size, false), {.size = size, .horizontal = Align::Start}, Vec2(0));
  std::vector<float> stops{0};
  for (const Letter& letter : layout.letters) stops.push_back(stops.back() + letter.advance);
  return stops;
}

}  // namespace

void InputField::SetValue(std::string value, bool notify) {
  if (value == _value) return;
  const std::u32string text = DecodeUtf8(_value = std::move(value));
  MoveCaret(text.size());
  // Listeners get a copy, so one that sets the value again does not change the string it is
  // reading.
  if (notify) Changed(std::string(_value));
}

bool InputField::IsEditing() const { return edited == this; }

void InputField::BeginEditing() {
  if (IsEditing() || !IsRunning()) return;
  // Must come before this field takes over: ending the other one clears `edited` and turns text
  // input off.
  if (edited) edited->EndEditing();
  edited = this;
  _valueBeforeEditing = _value;
  Input::TextTyped.Add(this, &InputField::Type);
  Input::KeyPressed.Add(this, &InputField::OnKey);
  Device::SetTextInput(true);
  MoveCaret(DecodeUtf8(_value).size());
}

void InputField::EndEditing() {
  if (!IsEditing()) return;
  // Cleared first, so that Show hides the caret and slides the text back to its start, and a
  // nested call returns at once.
  edited = nullptr;
  Input::TextTyped.RemoveAll(this);
  Input::KeyPressed.RemoveAll(this);
  Device::SetTextInput(false);
  Show();
  EditEnded(std::string(_value));
}

void InputField::OnFrame() {
  if (!IsEditing()) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began && Input::HandlerAt(touch.position) != &GetObject()) return EndEditing();
  }
  // Shown for .6 of each second, counted from the last move, so the caret stays visible while it
  // is being moved.
  if (_caret) _caret->GetObject().SetActive(std::fmod(Time::UnscaledNow() - _caretMovedAt, kBlinkSeconds) < .6);
}

void InputField::OnPointerClick(const Pointer& pointer) {
  if (!IsInteractable()) return;
  // Measured before BeginEditing, which moves the caret to the end and may slide the label from
  // under the finger.
  const Placement label = Placement::Of(_label->GetObject());
  const float x = label.ToLocal(pointer.position).x - label.area.min.x;
  const std::vector<float> stops = CaretStops(_value, _label->_style.size);
  BeginEditing();
  // The nearest stop wins: with stops 0, 10, 22, a touch at 17 gives index 2.
  MoveCaret(std::ranges::min_element(stops, {}, [x](float stop) { return std::abs(stop - x); }) - stops.begin());
}

void InputField::OnKey(Key key) {
  std::u32string text = DecodeUtf8(_value);
  // Stays 0 at the start, where Backspace then erases nothing and Edit reports no change.
  const size_t before = _caretIndex - (_caretIndex > 0);
  switch (key) {
    case Key::Backspace:
      return Edit(text.erase(before, _caretIndex - before), before);
    case Key::Delete:
      return Edit(text.erase(_caretIndex, 1), _caretIndex);
    case Key::Escape:
      SetValue(_valueBeforeEditing);
      return EndEditing();
    case Key::Enter:
      return EndEditing();
    case Key::Left:
      return MoveCaret(before);
    case Key::Right:
      return MoveCaret(std::min(_caretIndex + 1, text.size()));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text.size());
    case Key::Paste:
      return Type(Device::Clipboard());
  }
}

void InputField::Type(std::string_view typed) {
  std::u32string text = DecodeUtf8(_value);
  size_t caret = _caretIndex;
  // Each character is checked against the text as it has grown so far, and refused ones are
  // skipped: "1.2.3" pasted into an empty decimal field becomes "1.23".
  for (const char32_t character : DecodeUtf8(typed)) {
    if (!Allows(text, caret, character)) continue;
    text.insert(caret++, 1, character);
  }
  Edit(text, caret);
}

bool InputField::Allows(std::u32string_view text, size_t caret, char32_t character) const {
  if (character < ' ' || (_maxLength > 0 && text.size() >= _maxLength)) return false;
  if (_content == Content::Any) return true;
  // Nothing may go in front of a leading minus.
  if (caret == 0 && text.starts_with('-')) return false;
  if (character == '-') return caret == 0;
  if (character == '.' || character == ',')
    return _content == Content::Decimal && text.find_first_of(U".,") == text.npos;
  return character >= '0' && character <= '9';
}

void InputField::Edit(const std::u32string& text, size_t caret) {
  const std::string value = EncodeUtf8(text);
  const bool hasChanged = std::exchange(_value, value) != value;
  MoveCaret(caret);
  if (hasChanged) Changed(value);
}

void InputField::MoveCaret(size_t caret) {
  _caretIndex = caret;
  _caretMovedAt = Time::UnscaledNow();
  Show();
}

void InputField::Show() {
  if (_placeholder) _placeholder->SetEnabled(_value.empty());
  if (_caret) _caret->GetObject().SetActive(IsEditing());
  if (!_label) return;
  _label->_text = _value;
  _label->_isRich = false;

  Object& label = _label->GetObject();
  float slide = 0;
  if (IsEditing()) {
    const std::vector<float> stops = CaretStops(_value, _label->_style.size);
    // The layout may hold fewer letters than the text has characters, so the index is capped.
    const float caret = stops[std::min(_caretIndex, stops.size() - 1)];
    const float room = std::max(Placement::Of(label).area.Size().x - kCaretRoom, 0.f);
    // Keeps the present slide unless that leaves a gap after the text or puts the caret out of
    // view. With room for 100, a text 250 long, the caret at 180 and no slide yet, min(0, 150) = 0
    // is raised to 80, which puts the caret at the right end.
    slide = std::clamp(std::min(-label.LocalPosition().x, stops.back() - room), caret - room, caret);
    if (_caret) _caret->GetObject().SetLocalPosition({caret, 0, 0});
  }
  label.SetLocalPosition({-std::max(slide, 0.f), label.LocalPosition().y, 0});
}

}  // namespace engine::ui
