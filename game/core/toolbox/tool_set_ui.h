#pragma once

#include <array>

#include "engine/motion/animator.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/toolbox/tool_set_handler.h"

namespace GameMechBehaviours::RewardedObject {

/// The tool box's three buttons. Each is locked, owned or chosen, and does the one thing that goes with that.
class ToolSetUi : public engine::Component {
 public:
  template <class T>
  using PerTool = std::array<engine::Ref<T>, kToolCount>;

  // Set by the scene.
  engine::Ref<ToolSetHandler> _toolSetHandler;
  engine::Ref<engine::Object> _mainFrame;
  engine::Ref<engine::ui::Group> _mainFrameGroup;  ///< Fades the tray in, and keeps fingers off it meanwhile.
  PerTool<engine::ui::Button> _selectionButtons;
  PerTool<engine::ui::Image> _iconImages;
  PerTool<engine::ui::Image> _selectedFrameRenderers;
  PerTool<engine::Object> _locks;  ///< These three are optional: shown while a tool is locked, and while it is chosen.
  PerTool<engine::Object> _tags;
  PerTool<engine::Object> _ticks;
  engine::Ref<engine::ui::Text> _coinItemPriceAvailable;
  engine::Ref<engine::ui::Text> _coinItemPriceLocked;
  engine::Ref<engine::Object> _priceTagAvailable;
  engine::Ref<engine::Object> _priceTagLocked;
  engine::Ref<engine::Animator> _buttonAnimators;
  engine::Ref<engine::Animator> _rewardedAnimator;  ///< Draws the eye to the video button.
  engine::Color _regularColor;
  engine::Color _selectedColor;

  void Initialize(const std::array<engine::ui::SpritePtr, kToolCount>& objectSprites, const std::string& coinItemPrice);
  void SetPriceTagAvailable(bool value);
  void SetSelected(int index);
  void SetUnlocked(int index);
  void SetLocked(int index);

  void SelectButtonEvent(int index);
  void UnlockButtonEvent(int index);
  void BuyAnim() { _buttonAnimators->SetTrigger("BuyPaid"); }
  void RewardedAnim() { _buttonAnimators->SetTrigger("GetRewarded"); }

  /// From here on the buttons do nothing, whatever state they are given.
  void ClearAllListeners() { _isListening = false; }
  void OnBeforeClose();

 private:
  void OnCreate() override;
  void Show(int index, Managers::ItemStatus status);
  void OnClicked(int index);
  engine::Routine ComeIntoView();
  /// Nothing stands in front of the tray.
  bool IsInView() const;

  std::array<Managers::ItemStatus, kToolCount> _shown{};
  int _lastSelectedIndex = kFreeTool;
  bool _isListening = false;
  engine::RoutineHandle _comingIntoView;
};

}  // namespace GameMechBehaviours::RewardedObject
