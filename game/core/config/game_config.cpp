/*
 * Keeps the order of play with the offers around each level, the lists and settings of the
 * mini-games, and the reward tables. The order starts as the built-in one, LevelOrderParser
 * replaces it with a remote one, and KeepLevelsThatExist drops what cannot be played. The order
 * and its two offer lists are matched by index, so a change to one has to be made in all three.
 * The levels already started are a separate list, kept in the preferences, which has to be loaded
 * before a level is added to it.
 */
#include "game/core/config/game_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;

namespace {

// The list is saved under this key, so renaming it would lose what players have stored.
constexpr std::string_view kCompletedOrderKey = "LevelCompletedOrder";

// Every name has to parse, since BuiltInLevelOrder takes the result unchecked while statics are
// being set up. The space that ends the first literal keeps Ra and Fa apart.
constexpr std::string_view kBuiltInOrder =
    "Fb La Ja Cb Va AFa Ba Sa Xa Wa Na Ua Ia Ka Ga AAa ABa ACa Oa Ya Fc Pa Vb Ca AEa Ta Da ADa Ma Ha Ub Ra "
    "Fa La Ja Cb Va AFa Bb Sa Xa Wb Na Ua Ic Ka Ga ACb AAa ABb Ob Ya Fb Pa Vb Ca AEa Tb Da ADa Ha Ma Ub Rb";

/// Places in the built-in order, each with the offer in front of it.
constexpr std::pair<int, int> kBuiltInOffers[] = {{6, 1},  {10, 2}, {17, 1}, {21, 2}, {28, 1}, {32, 2},
                                                  {38, 2}, {43, 1}, {47, 2}, {57, 1}, {61, 2}};

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
    {"A", "Clean The Car"},                      {"Q", "Peel Stickers And Clean It!"},
    {"B", "Roll And Clean"},                     {"R", "Brush The Dishes!"},
    {"C", "Clean The Garbages"},                 {"S", "Wash Your Car!"},
    {"D", "Blow the Keyboard"},                  {"T", ""},
    {"E", "Clean It!"},                          {"U", "Erase The Writings!"},
    {"F", "Wash the Car"},                       {"V", "Clean the Phone"},
    {"G", "Polish The Steer!"},                  {"W", "Place The Dishes"},
    {"H", "Clean the Vase"},                     {"X", "Wash Your Tshirt!"},
    {"I", "Peel Stickers & Clean The Laptop!"},  {"Y", "Pump the Sink"},
    {"J", "Clean The Mall"},                     {"Z", ""},
    {"K", "Clean the Keyboard"},                 {"AA", "Clean The Pool!"},
    {"L", "Refresh The Air"},                    {"AB", "Clean The Refrigerator!"},
    {"M", "Clean The Toilet!"},                  {"AC", "Clean The Carpet"},
    {"N", "Clean the Window"},                   {"AD", "Clean The Cheese Puffs!"},
    {"O", "Wash The Dishes!"},                   {"AE", "Mop The Floor"},
    {"P", "Clean The Dust"},                     {"AF", "Shake The Excess!"},
};
// clang-format on

using Character = GameConfig::CharacterData;

// The position is the index GetRewardedItemAtLevel takes, so moving an entry changes which item an
// index gives.
constexpr std::array<Character::Item, 7> kItemUnlockOrder{
    Character::HandSlotTypes::Boxing,       Character::HeadSlotTypes::Fighter, Character::FeetSlotTypes::Boxing,
    Character::BackSlotTypes::Cape,         Character::BeltSlotTypes::Boxing,  Character::FaceSlotTypes::SunGlasses,
    Character::NeckSlotTypes::PearlNecklace};
constexpr std::array kCompanionUnlockOrder{Character::CompanionTypes::Corgi, Character::CompanionTypes::Akita};
// Matches kCompanionUnlockOrder by index: Corgi costs 500, Akita 1500. A companion added there
// needs a cost here, or its cost reads as -1.
constexpr std::array kCompanionCosts{500, 1500};

// Gives one value per name of the built-in order, 64 in all, and 0 where kBuiltInOffers has no
// entry: place 6, Ba, gets 1. Places are written without a bounds check, so each must stay below
// the number of names.
std::vector<int> BuiltInOffers() {
  std::vector<int> offers(Split(kBuiltInOrder, ' ').size());
  for (const auto& [place, offer] : kBuiltInOffers) offers[place] = offer;
  return offers;
}

// With seven entries, index 6 gives the last one, while 7 and -1 give nothing.
template <class T, size_t N>
std::optional<T> EntryAt(const std::array<T, N>& entries, int index) {
  return index >= 0 && index < std::ssize(entries) ? std::optional(entries[index]) : std::nullopt;
}

// Compares whole names, so A is not found in a list that has only AA.
bool Lists(const GameConfig::Games& games, std::string_view gameType) {
  return std::ranges::count(games, gameType) > 0;
}

/// Takes the first `length` characters, or all, off the front.
std::string_view Take(std::string_view& text, size_t length) {
  // substr cuts the length to what is left, so the npos of a failed search takes the whole rest.
  // Removing taken.size() instead of length keeps remove_prefix within the text.
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

constexpr std::string_view kDigits = "0123456789";

/// -1 when there are no digits; nothing when there are too many.
std::optional<int> TakeNumber(std::string_view& text) {
  // A minus sign is not a digit, so -1 can only come from missing digits, never from the text.
  const std::string_view digits = Take(text, text.find_first_not_of(kDigits));
  return digits.empty() ? -1 : ParseNumber<int>(digits);
}

}  // namespace

std::vector<LevelIDs> GameConfig::BuiltInLevelOrder() {
  std::vector<LevelIDs> order;
  for (const std::string_view name : Split(kBuiltInOrder, ' ')) order.push_back(ParseLevelID(name).value());
  return order;
}

std::vector<LevelIDs> GameConfig::_levelOrder = BuiltInLevelOrder();
std::vector<int> GameConfig::_frontMicroGameOrder = BuiltInOffers();
GameConfig::Games GameConfig::_gamesHavingToolset;
const GameConfig::MiniGameSettings GameConfig::_levelDescriptions(std::begin(kTitles), std::end(kTitles));

std::vector<std::string> GameConfig::CSVToStringArray(std::string_view text) {
  return sdk::ZembrixSDK::CsvToStringArray(text);
}

// Takes each item apart from the front: 1Fb2 gives 1, Fb and 2, while a plain Fb gives -1 on both
// sides. The results gather in local lists and are set after the last item, so a bad one in the
// middle cannot leave half an order.
void GameConfig::LevelOrderParser(std::string_view levelOrderCSV) {
  if (levelOrderCSV.empty()) return;
  std::vector<LevelIDs> levels;
  std::vector<int> fronts, ends;
  for (const std::string& item : CSVToStringArray(levelOrderCSV)) {
    std::string_view rest = item;
    const std::optional<int> front = TakeNumber(rest);
    const std::optional<LevelIDs> level = ParseLevelID(Take(rest, rest.find_first_of(kDigits)));
    const std::optional<int> end = TakeNumber(rest);
    if (!front || !level || !end) {
      Log::Error("Remote LevelIDs are mismatched! Please Try Updating The Application");
      return;
    }
    levels.push_back(*level);
    fronts.push_back(*front);
    ends.push_back(*end);
  }
  SetLevelOrder(std::move(levels));
  SetFrontMicroGameOrder(std::move(fronts));
  SetEndMicroGameOrder(std::move(ends));
}

void GameConfig::LevelOrderParse() {
  constexpr std::array<std::string_view, 0> kFallbackNames;
  if (_levelOrder.empty()) LevelOrderParser(fmt::format("{}", fmt::join(kFallbackNames, "\",\"")));
}

// Copies the places to keep into new lists, level and offers together: with Fb La Ja, fronts 0 1 0
// and no La, what remains is Fb Ja with fronts 0 0.
void GameConfig::KeepLevelsThatExist(const std::function<bool(LevelIDs)>& exists) {
  std::vector<LevelIDs> levels;
  std::vector<int> fronts, ends;
  for (size_t place = 0; place < _levelOrder.size(); ++place) {
    if (!exists(_levelOrder[place])) {
      Log::Error("The level order names {}, which this game does not have; it is skipped",
                 LevelName(_levelOrder[place]));
      continue;
    }
    levels.push_back(_levelOrder[place]);
    // An offer list may be shorter than the order, as the end list is empty by default. It then
    // lacks only the tail, so the rest still matches by index.
    if (place < _frontMicroGameOrder.size()) fronts.push_back(_frontMicroGameOrder[place]);
    if (place < _endMicroGameOrder.size()) ends.push_back(_endMicroGameOrder[place]);
  }
  // _levelOrder is still the unfiltered order here. The second pass finds the built-in order in it
  // and does not come back, so the recursion ends even if no built-in level exists; the order is
  // then left empty.
  if (levels.empty() && _levelOrder != BuiltInLevelOrder()) {
    Log::Error("No level of the level order is in this game; the built-in order is played");
    SetLevelOrder(BuiltInLevelOrder());
    SetFrontMicroGameOrder(BuiltInOffers());
    SetEndMicroGameOrder({});
    return KeepLevelsThatExist(exists);
  }
  SetLevelOrder(std::move(levels));
  SetFrontMicroGameOrder(std::move(fronts));
  SetEndMicroGameOrder(std::move(ends));
}

void GameConfig::LoadLevelCompletedOrder() {
  // Cleared first, so that missing or damaged data leaves an empty list, not the previous one.
  _levelCompletedOrder.clear();
  const std::string stored = Preferences::GetString(kCompletedOrderKey);
  if (stored.empty()) return;
  const auto list = engine::ParseJson(stored);
  // The comparison catches numbers that do not fit an int: 3000000000 would turn into -1294967296,
  // which is not equal, so the list counts as damaged.
  const auto isInt = [](const nlohmann::json& item) { return item.is_number_integer() && item == item.get<int>(); };
  if (list.is_array() && std::all_of(list.begin(), list.end(), isInt)) {
    list.get_to(_levelCompletedOrder);
  } else {
    Log::Error("The saved {} is damaged and was ignored", kCompletedOrderKey);
  }
}

// Writes the whole list, so LoadLevelCompletedOrder has to run first, or the stored levels would
// be replaced by this one alone. A level already listed keeps its first place and causes no write.
void GameConfig::SaveToLevelCompletedOrder(LevelIDs levelID) {
  if (std::ranges::count(_levelCompletedOrder, levelID) > 0) return;
  _levelCompletedOrder.push_back(levelID);
  Preferences::SetString(kCompletedOrderKey, nlohmann::json(_levelCompletedOrder).dump());
}

// An unknown group gives the same empty text as a group with an empty title, such as T.
std::string GameConfig::GetMiniGameDescription(std::string_view gameType) {
  const auto found = _levelDescriptions.find(gameType);
  return found == _levelDescriptions.end() ? std::string() : found->second;
}

bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view gameType) {
  return Lists(_gamesHavingPrimaryMoneyBubble, gameType);
}
bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view gameType) {
  return Lists(_gamesHavingSecondaryMoneyBubble, gameType);
}
bool GameConfig::CanGameShowCollectableKeys(std::string_view gameType) {
  return Lists(_gamesHavingKeyBubble, gameType);
}
bool GameConfig::CanGameShowToolset(std::string_view gameType) { return Lists(_gamesHavingToolset, gameType); }
bool GameConfig::CanGameTutorialHand(std::string_view gameType) { return Lists(_gamesHavingTutorialHand, gameType); }

// Returns a copy, which later calls of SetMiniGameConfig do not change; a type with no settings
// gives nothing.
std::optional<GameConfig::MiniGameSettings> GameConfig::GetMiniGameConfig(MiniGameTypes type) {
  const auto found = _miniGameConfigs.find(type);
  return found == _miniGameConfigs.end() ? std::nullopt : std::optional(found->second);
}

void GameConfig::SetMiniGameConfig(MiniGameTypes type, std::string_view key, std::string_view value) {
  // The first setting of a type creates its map, and a repeated key keeps the later value.
  _miniGameConfigs[type][std::string(key)] = value;
}

int GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(int currentRewardLevel) {
  // The fraction is dropped before the sum: with 4 and 1.5, reward levels 0, 1, 2 and 3 need 4, 5,
  // 7 and 8.
  const double growth = std::trunc(_requiredAmountGrowthRate * static_cast<float>(currentRewardLevel));
  // The limits keep the cast within int. A NaN growth becomes INT_MIN, because fmax returns its
  // other argument.
  return static_cast<int>(std::fmin(std::fmax(_firstRequiredAmount + growth, INT_MIN), INT_MAX));
}

std::optional<Character::Item> GameConfig::GetRewardedItemAtLevel(int index) {
  return EntryAt(kItemUnlockOrder, index);
}

std::optional<Character::CompanionTypes> GameConfig::GetCompanionAtIndex(int index) {
  return EntryAt(kCompanionUnlockOrder, index);
}

int GameConfig::GetCompanionCostAtIndex(int index) { return EntryAt(kCompanionCosts, index).value_or(-1); }

void GameConfig::SetSensitivity(float sensitivity) {
  // The new value is stored before the event is raised, so listeners already read it; setting the
  // same value again raises nothing.
  if (std::exchange(_sensitivity, sensitivity) != sensitivity) SensitivityChanged();
}
