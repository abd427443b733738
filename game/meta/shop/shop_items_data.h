// What the shop rooms keep between openings: the state of every card, and whether each room has been revealed.
#pragma once

#include <string_view>
#include <vector>

namespace ShopMeta {

/// Stored as one digit per card; the values are part of saved data.
enum class UICardState {
  Locked,    ///< Not for sale yet.
  Unlocked,  ///< For sale with money.
  Rewarded,  ///< Bought once; its epic form is offered for a video.
  Complete,  ///< Nothing more to buy.
};

/// Every write is saved at once. Made and loaded by the saved-progress manager.
class ShopItemsData {
 public:
  static constexpr std::string_view HEAVENUICARDSTATESKEY = "__HEAVENUICARDSTATESKEY__";
  static constexpr std::string_view HELLUICARDSTATESKEY = "__HELLUICARDSTATESKEY__";
  static constexpr std::string_view HELLOPENEDBEFOREKEY = "__HELLOPENEDBEFOREKEY__";
  static constexpr std::string_view HEAVENOPENEDBEFOREKEY = "__HEAVENOPENEDBEFOREKEY__";

  /// What a room holds before anything is bought: the first card for sale, the others locked.
  static std::vector<UICardState> FirstVisit() { return {UICardState::Unlocked}; }

  /// A value that is not a string of state digits reads as the first visit's, and is stored so.
  void LoadFromStorage();

  const std::vector<UICardState>& HeavenUICardStates() const { return _heavenUICardStates; }
  const std::vector<UICardState>& HellUICardStates() const { return _hellUICardStates; }
  void SetHeavenUICardStates(std::vector<UICardState> states);
  void SetHellUICardStates(std::vector<UICardState> states);

  bool HeavenOpenedBefore() const;
  bool HellOpenedBefore() const;
  void SetHeavenOpenedBefore(bool isOpened) const;
  void SetHellOpenedBefore(bool isOpened) const;

 private:
  std::vector<UICardState> _heavenUICardStates;
  std::vector<UICardState> _hellUICardStates;
};

}  // namespace ShopMeta
