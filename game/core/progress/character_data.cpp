/*
 * Saves and queries what the character wears and its companions. Each worn slot is a `Stored`
 * value found by its enumeration type, while companions are one comma-separated list, read by
 * `LoadFromStorage` and rewritten by `AddCompanion`.
 */
#include "game/core/progress/character_data.h"

#include "engine/core/text.h"
#include "game/core/utilities/extensions.h"

using namespace engine;
using Utilities::Extensions;

namespace Managers::Data {
namespace {

constexpr std::string_view kCompanionsKey = "__COMPANIONTYPEKEY__";

}  // namespace

void CharacterData::LoadFromStorage() {
  const std::string stored = Preferences::GetString(kCompanionsKey);
  try {
    const std::vector<int> values = Extensions::ParseStringListValuesToInts(Split(stored, ','));
    _companions = Extensions::ConvertIntegerListValuesToEnum<CompanionTypes>(values);
  } catch (const std::invalid_argument& error) {
    Log::Error("The saved {} is damaged and was ignored: {}", kCompanionsKey, error.what());
    _companions.clear();
  }
}

void CharacterData::SetSlot(const std::any& item, const Action& onSuccess) {
  const bool fits = AnySlot([&]<class T>(const Stored<T>& slot) {
    // The pointer form of `any_cast` gives null on a mismatch instead of throwing, so the search
    // moves on to the next slot.
    const T* value = std::any_cast<T>(&item);
    if (value) slot.Set(*value);
    return value != nullptr;
  });
  if (!fits) {
    Log::Error("NotSuitableItem");
  } else if (onSuccess) {
    onSuccess();
  }
}

bool CharacterData::IsSlotEmpty(const std::type_info& slotType) const {
  // Handled apart, as companions are a list and their enumeration has no `None`.
  if (slotType == typeid(CompanionTypes)) return _companions.empty();
  bool isEmpty = false;
  const bool isKnown = AnySlot([&]<class T>(const Stored<T>& slot) {
    // Overwritten at each slot visited. The search stops at the matching type, so the last value
    // written is the right one.
    isEmpty = slot.Get() == T::None;
    return slotType == typeid(T);
  });
  if (!isKnown) throw std::invalid_argument(fmt::format("Slot Type is not found : [{0}]", slotType.name()));
  return isEmpty;
}

bool CharacterData::HasCompanion(CompanionTypes companionType) const {
  return Extensions::CheckCountOfItem(_companions, companionType) > 0;
}

void CharacterData::AddCompanion(CompanionTypes companionType, const Action& onSuccess) {
  // A duplicate returns without calling `onSuccess`.
  if (HasCompanion(companionType)) return;
  _companions.push_back(companionType);
  // Enumerators are saved as numbers: Corgi, then Akita, gives "0,1". Reordering them would change
  // what existing saves mean.
  const std::vector<int> values = Extensions::ConvertListValuesToInt(_companions);
  Preferences::SetString(kCompanionsKey, fmt::format("{}", fmt::join(values, ",")));
  if (onSuccess) onSuccess();
}

}  // namespace Managers::Data
