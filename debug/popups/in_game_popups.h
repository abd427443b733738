// A generic message popup: a title, a content text with markup and tappable links, any number of extra buttons and a
// close button. Each show makes a new popup from the current template.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace com::zembrix::ingamepopups {

class InGamePopup : public engine::Component {
 public:
  using StylingAction = std::function<void(engine::ui::Text&)>;

  struct TitleInfo {
    std::string Text;
    StylingAction Styling;  ///< Sees the text component before its text is set. May be empty.
  };
  using ContentInfo = TitleInfo;

  struct ButtonInfo {
    ButtonInfo() = default;
    ButtonInfo(std::string text, engine::Action clickAction, StylingAction styling, bool closesPopup)
        : Text(std::move(text)),
          ClickAction(std::move(clickAction)),
          Styling(std::move(styling)),
          _notDefault(true),
          __ClosesPopup(closesPopup) {}

    /// A zero-initialised value: the close button "OK".
    bool IsDefault() const { return !_notDefault; }

    std::string Text;
    engine::Action ClickAction;
    StylingAction Styling;
    bool _notDefault = false;
    bool __ClosesPopup = false;
  };

  // Set by the template.
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::Object> _bgBlocker;
  engine::Ref<engine::ui::Rect> _popupWindowRT;
  engine::Ref<engine::Object> _popupWindowBG;
  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::ui::Text> _contentText;
  engine::Ref<engine::Object> _buttonsField;
  /// Makes one button with a text among its children, under the buttons' field, inactive.
  std::function<engine::Object&(engine::Object& buttonsField)> _exampleButtonObject;

  /// Fills this popup. The caller's action of a button runs before the popup closes.
  void ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                 std::span<const ButtonInfo> buttons = {});
  void Close();

 protected:
  virtual void OnAwake() {}
  void OnStart() override {}

 private:
  void OnCreate() override { OnAwake(); }
  engine::Object& AddButton(const ButtonInfo& info);
};

/// Opens the link under a tap on its text.
class TextLinkHandler : public engine::Component, public engine::PointerHandler {
 private:
  void OnPointerClick(const engine::Pointer& pointer) override;
};

class InGamePopups {
 public:
  /// Builds a popup, inactive, at the root of the scene, and returns its component.
  using Template = std::function<InGamePopup&(engine::Object& root)>;

  static void ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                        const InGamePopup::ButtonInfo& closeButton,
                        std::span<const InGamePopup::ButtonInfo> buttons = {});
  /// An empty template logs "Popup Template is NULL!" and changes nothing.
  static void SetPopupTemplate(Template popupTemplate, bool forceAddChineseFallbackFontOfThePackage);
  /// The game's own: a cream card in the game's skin.
  static InGamePopup& BuildInGamePopupTemplate(engine::Object& root);

 private:
  static const Template& CurrentTemplate();

  static inline Template _currentTemplate_value;
};

}  // namespace com::zembrix::ingamepopups
