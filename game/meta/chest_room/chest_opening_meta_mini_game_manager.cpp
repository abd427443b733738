/*
 * Runs one visit to the room, from dealing the chests to the event that ends it. A click on a
 * plain chest spends a key and opens it, and the room then checks whether play can go on. If not,
 * it offers a video for a fresh set of keys, once, or leaves by itself after a short delay. Both
 * ways out meet in OnNoThanksClicked, which settles unpaid chests before it reports.
 */
#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"

#include "game/core/game_manager.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/core/utilities/extensions.h"
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/screens/screen_analytics.h"
#include "game/screens/ui_manager.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

using namespace engine;
using Room = ChestOpeningMetaMiniGameManager;
using BubbleLayer = UI::Overlays::Floating3DItemOverlayUIsHandler;

namespace {

constexpr auto kPlacement = "3MoreKeys";
constexpr auto kKeySlots = Managers::UIManager::OverlayTypes::KeySlotsRect3DOverlayUI;
constexpr float kSecondsBeforeLeaving = 1;

}  // namespace

void KeyBehaviour::UseKey() {
  IsUsed = true;
  Trigger("Use");
}

void KeyBehaviour::ResetKey() {
  IsUsed = false;
  Trigger("Reset");
}

void KeyBehaviour::Trigger(std::string_view name) {
  // Open resets the keys while the room is still hidden, when there may be no running animator to
  // take the trigger.
  if (_animator && _animator->IsRunning()) _animator->SetTrigger(name);
}

void Room::OnCreate() {
  _watchRewardedButton->Clicked.Add(this, &Room::OnWatchRewardedClicked);
  _noThanksButton->Clicked.Add(this, &Room::OnNoThanksClicked);
  ChestBehaviour::ChestClicked.Add(this, &Room::OnChestClicked);
}

void Room::Open() {
  // Comes first, since it may supply the chests, keys and buttons used below; emptying the slot
  // makes it run once.
  if (const Action furnish = std::exchange(_furnish, {})) furnish();
  _x3KeysAreUsed = _isLeaving = false;
  ShowButtons(false);
  ResetKeys();
  for (const auto& chest : _chests) chest->ResetChest();
  FillRandom();
  GetObject().SetActive(true);
  GameManager::UIManager().CloseOverlay(kKeySlots);
  // A money bubble of the level would drift over the chests and take their taps.
  BubbleLayer::SetActiveCurrentFloatingObject(false);
  OfferWayOutIfStuck();
}

void Room::Close() {
  _leaveDelay.Cancel(false);
  _resultListener.Stop();
  GetObject().SetActive(false);
  GameManager::UIManager().OpenOverlay(kKeySlots);
  BubbleLayer::SetActiveCurrentFloatingObject(true);
}

void Room::FillRandom() {
  auto undealt = _chests;
  for (const auto& slot : _chestParents) {
    if (undealt.empty()) break;
    Object& chest = Utilities::Extensions::PickRandom(undealt, true)->GetObject();
    chest.SetParent(slot.Get());
    chest.SetLocalPosition({}).SetActive(true);
  }
  // Chests beyond the number of slots sit this visit out, and HasClosedChest skips them because
  // they are inactive.
  for (const auto& chest : undealt) chest->GetObject().SetActive(false);
}

void Room::ResetKeys() {
  for (const auto& key : _keyBehaviours) key->ResetKey();
}

void Room::ShowButtons(bool areShown) {
  _watchRewardedButton->GetObject().SetActive(areShown);
  _noThanksButton->GetObject().SetActive(areShown);
}

KeyBehaviour* Room::FindUsableKey() const {
  const auto found = std::ranges::find(_keyBehaviours, false, [](const auto& key) { return key->IsUsed; });
  return found == _keyBehaviours.end() ? nullptr : found->Get();
}

bool Room::HasClosedChest() const {
  return std::ranges::any_of(_chests, [](const auto& chest) {
    // The mega chest fails this cast: it takes no key, so it alone can't keep the visit going.
    const auto* normal = dynamic_cast<const ChestBehaviour*>(chest.Get());
    return normal && normal->GetObject().IsActive() && !normal->IsOpened();
  });
}

void Room::OnChestClicked(ChestBehaviour& chest) {
  KeyBehaviour* key = FindUsableKey();
  if (!key) return;
  key->UseKey();
  chest.Open();
  KeySpent(*key, chest);
  OfferWayOutIfStuck();
}

void Room::OfferWayOutIfStuck() {
  if (FindUsableKey() && HasClosedChest()) return;
  // With three keys and eight plain chests, the third click leaves five closed and brings up the
  // buttons; after the video, the sixth leaves two, and the room ends the visit by itself.
  if (_x3KeysAreUsed || !HasClosedChest()) {
    // Real seconds, because game time stands still here.
    _leaveDelay = AfterRealSeconds(kSecondsBeforeLeaving, [this] { OnNoThanksClicked(); });
  } else {
    ShowButtons(true);
  }
}

void Room::OnWatchRewardedClicked() {
  using Managers::RewardedKeysManager;
  if (_isLeaving) return;
  UI::SendLevelEvent("UI_Button_Rewarded_MoreKeys",
                     {{"PrimaryMoneyEarned", RewardedKeysManager::SessionScoreOnlyNonRewarded()},
                      {"SecondaryMoneyEarned", RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded()}});
  if (!UI::CheckRewardedVideoReady()) return;
  // Hidden while the result is awaited, so the video can't be asked for twice.
  _watchRewardedButton->GetObject().SetActive(false);
  _resultListener.Start(std::bind_front(&Room::OnRewardedAdWatched, this));
  UI::TryShowRewardedVideo(kPlacement);
}

void Room::OnRewardedAdWatched(const UI::RewardedResult& result) {
  if (result.placement != kPlacement) return;
  _resultListener.Stop();
  if (!result.isRewarded) return;
  ShowButtons(false);
  _x3KeysAreUsed = true;
  ResetKeys();
  OfferWayOutIfStuck();
}

void Room::OnNoThanksClicked() {
  // The button and the delay can both arrive here; the second finds the flag set and reports
  // nothing.
  if (std::exchange(_isLeaving, true)) return;
  _resultListener.Stop();
  for (const auto& chest : _chests) chest->PayIfOwed();  // now, so that the visit's totals are whole
  ChestGameFinished();
}

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
