#pragma once

#include <memory>
#include <optional>

#include "game/core/progress/character_data.h"
#include "game/screens/base_ui.h"
#include "game/screens/popups/item_acquired_popup_ui.h"
#include "game/screens/popups/level_complete_popup_variant_ui.h"

namespace UI::Popups {

/// A bar that fills by one for each level, and by another for a video, towards a reward item. It stores nothing itself.
/// Open it with a bool: whether to show the transition too.
class LevelCompletePopupUI : public PopupUI {
 public:
  // Set by the scene.
  engine::Template<LevelCompletePopupVariantUI> _defaultTemplate;
  engine::Ref<ItemAcquiredPopupUI> _itemAcquiredPopupUI;

  static inline engine::Event<> NextLevelClicked;
  static inline engine::Event<> OnLevelCompletePopUpOpen;
  static inline engine::Event<> OnLevelCompletePopUpClose;
  static inline engine::Event<> NoThanksClicked;
  static inline engine::Event<> WatchRewardedButtonClicked;
  /// The share of the bar that is filled, after closing.
  static inline engine::Event<float> RewardFillPercentageChanged;
  /// Nothing once every item has been given.
  static inline engine::Event<std::optional<Managers::Data::CharacterData::Item>> RewardedObjectClaimed;
  static inline engine::Event<> RewardedObjectNotClaimed;

 private:
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override;

  void Subscribe();
  void FillByOne(bool closeAfterwards);
  void CheckFilledPercentage();
  void OnDoubleButtonClicked();
  void OnRewardedAdWatched(const RewardedResult& result);

  engine::Ref<LevelCompletePopupVariantUI> _currentPopupObject;
  int _currentAmount = 0;
  int _requiredAmount = 0;
  RewardedResultListener _resultListener;
  std::unique_ptr<engine::Tracked> _whileOpen;  // owns the subscriptions of one opening
};

}  // namespace UI::Popups
