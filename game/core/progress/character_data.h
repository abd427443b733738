#pragma once

#include <any>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "game/core/progress/stored.h"

namespace Managers::Data {

/// What the player's character wears, and its companions.
class CharacterData {
 public:
  enum class HandSlotTypes { None, Boxing };
  enum class HeadSlotTypes { None, Fighter };
  enum class FeetSlotTypes { None, Boxing };
  enum class BackSlotTypes { None, Cape };
  enum class BeltSlotTypes { None, Boxing };
  enum class FaceSlotTypes { None, SunGlasses };
  enum class NeckSlotTypes { None, PearlNecklace };
  enum class CompanionTypes { Corgi, Akita };

  /// Something to wear.
  using Item = std::variant<HandSlotTypes, HeadSlotTypes, FeetSlotTypes, BackSlotTypes, BeltSlotTypes, FaceSlotTypes,
                            NeckSlotTypes>;

  Stored<HandSlotTypes> HandSlotType{"__HANDSLOTTYPEKEY__"};
  Stored<HeadSlotTypes> HeadSlotType{"__HEADSLOTTYPEKEY__"};
  Stored<FeetSlotTypes> FeetSlotType{"__FEETSLOTTYPEKEY__"};
  Stored<BackSlotTypes> BackSlotType{"__BACKSLOTTYPEKEY__"};
  Stored<BeltSlotTypes> BeltSlotType{"__BELTSLOTTYPEKEY__"};
  Stored<FaceSlotTypes> FaceSlotType{"__FACESLOTTYPEKEY__"};
  Stored<NeckSlotTypes> NeckSlotType{"__NECKSLOTTYPEKEY__"};
  Stored<float> GainedPercentage{"__GAINEDPERCENTAGEKEY__"};
  Stored<int> RewardLevelIndex{"__REWARDLEVELINDEXKEY__"};
  Stored<int> CompanionLevelIndex{"__COMPANIONLEVELINDEXKEY__"};

  /// A companion list that makes no sense is logged, and reads as empty.
  void LoadFromStorage();

  /// `item` holds a value of one of the slot enumerations; anything else logs an error.
  void SetSlot(const std::any& item, const engine::Action& onSuccess = {});
  /// Takes the type of a slot enumeration or `CompanionTypes`; throws `std::invalid_argument` for any other.
  bool IsSlotEmpty(const std::type_info& slotType) const;

  const std::vector<CompanionTypes>& Companions() const { return _companions; }
  bool HasCompanion(CompanionTypes companionType) const;
  /// Does nothing when it is already there.
  void AddCompanion(CompanionTypes companionType, const engine::Action& onSuccess = {});

 private:
  /// Calls `visit` with each slot until it returns true.
  template <class Visit>
  bool AnySlot(Visit visit) const {
    return visit(HandSlotType) || visit(HeadSlotType) || visit(FeetSlotType) || visit(BackSlotType) ||
           visit(BeltSlotType) || visit(FaceSlotType) || visit(NeckSlotType);
  }

  std::vector<CompanionTypes> _companions;
};

}  // namespace Managers::Data
