/*
 * Scales the popup's content up from nothing when it opens and back to nothing when it closes, and
 * reports both to analytics.
 */
#include "game/screens/popups/no_connection_popup_ui.h"

#include "sdk/core/zembrix_sdk.h"

namespace MiniGameSystem::UI::Scripts::Popups::PopupTypes::LevelEndingPopups {

using namespace engine;

namespace {

constexpr float kScaleSeconds = .2f;

}  // namespace

void NoConnectionPopupUI::OnInitialize() {
  // Must be read before the next statement sets the scale to 0, or the popup would open to
  // nothing.
  _initScale = _popupParent->LocalScale();
  _popupParent->SetActive(true).SetLocalScale(0);
}

void NoConnectionPopupUI::OnBeforeOpen(const std::any&) {
  sdk::ZembrixSDK::SendAnalyticEvent("NoConnectionPopUp_Open");
  ScaleContent(_initScale, Ease::OutBack);
}

void NoConnectionPopupUI::OnBeforeClose() {
  sdk::ZembrixSDK::SendAnalyticEvent("NoConnectionPopUp_Close");
  ScaleContent(Vec3(0), Ease::InBack);
}

void NoConnectionPopupUI::ScaleContent(Vec3 scale, Ease ease) {
  // A close during the opening must not leave two tweens driving one scale.
  _scaleTween.Cancel(false);
  _scaleTween = tween::Scale(*_popupParent, scale, kScaleSeconds).Ease(ease).Unscaled();
}

}  // namespace MiniGameSystem::UI::Scripts::Popups::PopupTypes::LevelEndingPopups
