/*
 * Builds a popup's objects from code, fills them for one message and takes them down again when a
 * closing button is clicked. The static `InGamePopups::ShowPopup` gives the current template a new
 * persistent object, lets the instance's `ShowPopup` fill in the texts and buttons, and only then
 * activates it. The game's own template is installed on first use, unless another was set before.
 * Popups share the template but no other state, so several may be open at once.
 */
#include "debug/popups/in_game_popups.h"

#include "art/ui/skin.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace com::zembrix::ingamepopups {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Vec2 kWindowSize{960, 1240};
constexpr float kTitleHeight = 130;
constexpr float kButtonsHeight = 150;
constexpr float kMargin = 48;
constexpr Vec2 kButtonSize{260, 110};
constexpr Color kBlockerColor{.08f, .04f, .3f, .6f};
constexpr int kCanvasOrder = Canvas::kTopOrder - 5;  // over the console, under the alert

}  // namespace

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                            std::span<const ButtonInfo> buttons) {
  // Styling comes before the texts are assigned, so it can change the look, but any text it sets
  // is overwritten below.
  if (title.Styling) title.Styling(*_titleText);
  if (content.Styling) content.Styling(*_contentText);
  _titleText->_text = title.Text;
  _contentText->_text = content.Text;
  for (const ButtonInfo& info : buttons) {
    Object& button = AddButton(info);
    // `AddButton` has already subscribed the caller's action, so `Close` joins the listeners after
    // it. Keep this order: the action is meant to run while the popup still exists.
    if (info.__ClosesPopup) button.Get<Button>()->Clicked.Add(this, &InGamePopup::Close);
  }
  // `IsDefault` looks at the flag and not at the text, so a button constructed with an empty text
  // is kept as given. The `false` here does not keep the popup open, because the next line
  // subscribes `Close` whatever `__ClosesPopup` says.
  if (closeButton.IsDefault()) closeButton = {"OK", {}, {}, false};
  AddButton(closeButton).Get<Button>()->Clicked.Add(this, &InGamePopup::Close);
}

Object& InGamePopup::AddButton(const ButtonInfo& info) {
  // The factory returns the button inactive. It is switched on last, once its action, style and
  // text are in place.
  Object& object = _exampleButtonObject(*_buttonsField);
  auto& button = *object.Get<Button>();
  if (info.ClickAction) button.Clicked.Add(this, info.ClickAction);
  Text* text = object.GetInChildren<Text>();
  if (info.Styling) info.Styling(*text);
  text->_text = info.Text;
  object.SetActive(true);
  return object;
}

void InGamePopup::Close() {
  GetObject().SetActive(false);
  GetObject().Destroy();
}

void TextLinkHandler::OnPointerClick(const Pointer& pointer) {
  const auto* text = GetObject().Get<Text>();
  // A missing text component and a tap beside any link both give `nullopt`, and then nothing
  // opens.
  if (const std::optional<std::string> link = text ? text->LinkAt(pointer.position) : std::nullopt) {
    Device::OpenUrl(*link);
  }
}

void InGamePopups::ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                             const InGamePopup::ButtonInfo& closeButton,
                             std::span<const InGamePopup::ButtonInfo> buttons) {
  const Template& popupTemplate = CurrentTemplate();
  if (!popupTemplate) return;
  InGamePopup& popup = popupTemplate(Scene::AddPersistent("~InGamePopup"));
  popup.ShowPopup(title, content, closeButton, buttons);
  popup.GetObject().SetActive(true);
}

void InGamePopups::SetPopupTemplate(Template popupTemplate, bool /*forceAddChineseFallbackFontOfThePackage*/) {
  // The engine's text already falls back to a font with CJK glyphs, so there is no font to add.
  if (!popupTemplate) {
    Log::Error("Popup Template is NULL!");
    return;
  }
  _currentTemplate_value = std::move(popupTemplate);
}

const InGamePopups::Template& InGamePopups::CurrentTemplate() {
  if (!_currentTemplate_value) SetPopupTemplate(BuildInGamePopupTemplate, true);
  return _currentTemplate_value;
}

InGamePopup& InGamePopups::BuildInGamePopupTemplate(Object& root) {
  root.SetActive(false);
  auto& popup = root.Add<InGamePopup>();
  popup._canvas = root.Add<Canvas>(kCanvasOrder);
  Image& blocker = AddColor(root, "~Blocker", kBlockerColor);
  blocker._takesTouches = true;
  popup._bgBlocker = blocker.GetObject();
  // The window's centre is raised by half the banner's height.
  Object& window = art::AddPanel(root, "~Window", {kCenter, {0, art::kBannerHeight / 2}, kWindowSize});
  popup._popupWindowRT = window.Get<Rect>();
  popup._popupWindowBG = window;
  popup._titleText = AddText(window, "~Title", "", art::Headline(64),
                             {kAlongTop, {0, -kMargin}, {-2 * kMargin, kTitleHeight}, {.5f, 1}});
  TextStyle body = art::BodyText(40);
  body.horizontal = Align::Start;
  body.vertical = Align::Start;
  body.shrinksToFit = true;
  // The content fills what the title, the buttons and the margins leave: 1240 - 130 - 150 - 96 =
  // 864 high and 960 - 96 = 864 wide. The button row is 20 taller than the title, so the centre
  // moves up by 10.
  popup._contentText = AddText(window, "~Content", "", body,
                               {kStretch,
                                {0, (kButtonsHeight - kTitleHeight) / 2},
                                {-2 * kMargin, -kTitleHeight - kButtonsHeight - 2 * kMargin}});
  // The handler looks for the text on its own object, so it must sit on the content's object and
  // not on the window.
  popup._contentText->GetObject().Add<TextLinkHandler>();
  Object& buttons = AddRect(window, "~Buttons", {kAlongBottom, {0, kMargin}, {-2 * kMargin, kButtonsHeight}, {.5f, 0}});
  auto& row = buttons.Add<Stack>();
  row._isVertical = false;
  // Three buttons of 260 with two gaps of 24 take 828 of the row's 864 units; a fourth would need
  // 1112.
  row._spacing = 24;
  row._along = Align::Center;
  popup._buttonsField = buttons;
  popup._exampleButtonObject = [](Object& field) -> Object& {
    Button& button = art::AddButton(field, "~Button", art::candy::kBlue, {kCenter, {0, 0}, kButtonSize}, "");
    button.GetObject().SetActive(false);
    return button.GetObject();
  };
  return popup;
}

}  // namespace com::zembrix::ingamepopups
