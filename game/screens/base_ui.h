// The base of every screen, and its four kinds.
#pragma once

#include <any>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "game/screens/screen_types.h"

namespace UI {

/// A screen: its object is active while it is open. Opening an open screen, or closing a closed one, does nothing.
class BaseUI : public engine::Component {
 public:
  engine::Event<> Opened;
  engine::Event<> Closed;

  bool IsOpen() const { return _isOpen; }
  bool IsInitialized() const { return _isInitialized; }

  void Initialize();
  /// `parameters` goes to the hooks as it is; each screen says what it expects.
  void Open(const std::any& parameters = {});
  void Close();

 protected:
  virtual void OnInitialize() {}
  /// The object is still inactive before opening, and already inactive after closing.
  virtual void OnBeforeOpen(const std::any& /*parameters*/) {}
  virtual void OnAfterOpen(const std::any& /*parameters*/) {}
  virtual void OnBeforeClose() {}
  virtual void OnAfterClose() {}

 private:
  bool _isOpen = false;
  bool _isInitialized = false;
};

namespace Panels {

class PanelUI : public BaseUI {
 public:
  // Set by the scene.
  Enums::PanelTypes _type{};

  Enums::PanelTypes PanelType() const { return _type; }
};

}  // namespace Panels

namespace Popups {

class PopupUI : public BaseUI {
 public:
  // Set by the scene.
  Enums::PopupTypes _type{};
  engine::Ref<engine::ui::Graphic> _backGroundInputBlocker;

  Enums::PopupTypes PopupType() const { return _type; }
};

}  // namespace Popups

namespace Overlays {

class OverlayUI : public BaseUI {
 public:
  // Set by the scene.
  Enums::OverlayTypes _type{};

  static inline engine::Event<> Updated;

  Enums::OverlayTypes OverlayType() const { return _type; }
  /// Announces that the resolution has changed.
  static void UpdateOverlays() { Updated(); }
};

}  // namespace Overlays

namespace Transition {

/// A full-screen effect over a change of scene. It runs on unscaled time and closes itself.
class TransitionUI : public BaseUI {
 public:
  // Set by the scene.
  Enums::TransitionParticleTypes _type{};

  Enums::TransitionParticleTypes TransitionType() const { return _type; }

 protected:
  /// Only its subclasses can be shown.
  TransitionUI() = default;
};

}  // namespace Transition
}  // namespace UI
