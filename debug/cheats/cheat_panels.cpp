/*
 * Builds two rows of cheat controls and connects them to the game. The console's property calls
 * the controller's static setter, which stores the state and fires static events. Those run Init
 * or DeInit on the panels, so the buttons are bound exactly while their row is switched on. A
 * click reads the panel's field where it has one, and ends in a virtual hook that the Glimwash
 * classes fill in. The controller's OnStart has to run before the switch has any effect.
 */
#include "debug/cheats/cheat_panels.h"

#include <charconv>
#include <optional>

#include "art/ui/skin.h"
#include "debug/console/binding.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/plain_controls.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr int kCanvasOrder = Canvas::kTopOrder - 20;  // over the game's screens, under the console
constexpr float kRowHeight = 110;
constexpr float kFieldWidth = 220;
constexpr Vec2 kSmallButton{130, 100};
constexpr Vec2 kWideButton{200, 100};
constexpr float kGap = 20;

// Accepts a text only if all of it is one number that fits an int. "12" gives 12 and "-3" gives
// -3, while "", "12a", "+5" and "99999999999" give nothing. The resource amounts are read with it
// as well.
std::optional<int> ParseLevel(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

Object& AddRow(Object& parent, std::string name, float fromBottom) {
  // The width is 0 because the anchor already spans the bottom edge. `fromBottom` is the height of
  // the row's lower edge.
  Object& row = AddRect(parent, std::move(name), {kAlongBottom, {0, fromBottom}, {0, kRowHeight}, {.5f, 0}});
  auto& stack = row.Add<Stack>();
  stack._isVertical = false;
  stack._spacing = kGap;
  stack._along = Align::Center;
  return row;
}

Button& AddCheatButton(Object& row, std::string name, std::string label, Vec2 size) {
  // The position stays at zero, as the row's stack arranges its children.
  return art::AddButton(row, std::move(name), art::candy::kViolet, {kCenter, {0, 0}, size}, std::move(label));
}

InputField& AddNumberField(Object& row, std::string name, std::string placeholder) {
  InputField& field = AddInputField(row, std::move(name), std::move(placeholder), {kCenter, {0, 0}, {kFieldWidth, 90}});
  // Limits what can be typed, but an empty or too large number is still possible, so the clicks go
  // through ParseLevel.
  field._content = InputField::Content::Integer;
  return field;
}

}  // namespace

// Level jumps.

void LevelOpenHelper::Init() {
  // Unbinding comes first because Init can run repeatedly, for instance when the switch is set to
  // true twice. Otherwise one click would call its handler several times. The references have to
  // be set by then, as they are used unchecked.
  for (Button* button : {BtnNextLevel.Get(), BtnLastLevel.Get(), BtnSetLevel.Get()}) button->Clicked.RemoveAll(this);
  BtnNextLevel->Clicked.Add(this, &LevelOpenHelper::OnBtnNextLevelClicked);
  BtnLastLevel->Clicked.Add(this, &LevelOpenHelper::OnBtnLastLevelClicked);
  BtnSetLevel->Clicked.Add(this, &LevelOpenHelper::OnBtnSetLevelClicked);
  ButtonContainer->SetActive(true);
}

void LevelOpenHelper::DeInit() {
  for (Button* button : {BtnNextLevel.Get(), BtnLastLevel.Get(), BtnSetLevel.Get()}) button->Clicked.RemoveAll(this);
  ButtonContainer->SetActive(false);
}

// Changes only what is seen: the bindings stay as Init or DeInit left them.
void LevelOpenHelper::ShowButtons(bool isActive) { ButtonContainer->SetActive(isActive); }

void LevelOpenHelper::OnBtnSetLevelClicked() {
  // Unreadable input does nothing and stays in the field, unlike the resource fields, which are
  // emptied after each click.
  if (const std::optional<int> level = ParseLevel(InputLevel->Value())) OnOpenLevel(*level);
}

// The field counts from 1 and the game from 0: typing 12 opens index 11.
void Glimwash_OpenLevel::OnOpenLevel(int level) { GameManager::OnOpenLevel(level - 1); }

void Glimwash_OpenLevel::OnOpenNextLevel() {
  // Goes through the normal win instead of opening an index, so whatever follows a win decides
  // what comes next.
  if (auto* game = Managers::MiniGameSystemManager::CurrentMiniGameManager()) game->FinishMiniGame(true);
}

void Glimwash_OpenLevel::OnOpenLastLevel() {
  if (Managers::LevelManager::HasSession()) {
    // CurrentLevelIndex already counts from 0, so here the 1 taken off really means one level
    // back. It must not go through the other OnOpenLevel, which would take off another.
    GameManager::OnOpenLevel(Managers::LevelManager::Session().CurrentLevelIndex() - 1);
  }
}

// Resources.

void ResourceHelp::Init() {
  for (Button* button : {BtnGetCoin.Get(), BtnGetStar.Get()}) button->Clicked.RemoveAll(this);
  BtnGetCoin->Clicked.Add(this, &ResourceHelp::OnBtnGetCoinClicked);
  BtnGetStar->Clicked.Add(this, &ResourceHelp::OnBtnGetStarClicked);
  ButtonContainer->SetActive(true);
}

void ResourceHelp::DeInit() {
  for (Button* button : {BtnGetCoin.Get(), BtnGetStar.Get()}) button->Clicked.RemoveAll(this);
  ButtonContainer->SetActive(false);
}

void ResourceHelp::ShowButtons(bool isActive) { ButtonContainer->SetActive(isActive); }

void ResourceHelp::OnBtnGetCoinClicked() {
  if (const std::optional<int> amount = ParseLevel(InputCoinAmount->Value())) OnGetCoin(*amount);
  // Runs whether or not the amount could be read, so a bad entry is cleared too.
  InputCoinAmount->SetValue("");
}

void ResourceHelp::OnBtnGetStarClicked() {
  if (const std::optional<int> amount = ParseLevel(InputStarAmount->Value())) OnGetStar(*amount);
  InputStarAmount->SetValue("");
}

// The switch.

void InGame_Controller::OnStart() {
  // Must come first, since the setter called at the end returns at once without an instance.
  _instance = *this;
  ActivateLevelJump.Add(_levelOpenHelper.Get(), &LevelOpenHelper::Init);
  DeactivateLevelJump.Add(_levelOpenHelper.Get(), &LevelOpenHelper::DeInit);
  // The panel is shown here only for a moment: the last call of OnStart fires the event that
  // unbinds and hides it again.
  _levelOpenHelper->Init();
  ActivateResourceButtons.Add(_resourceHelper.Get(), &ResourceHelp::Init);
  DeactivateResourceButtons.Add(_resourceHelper.Get(), &ResourceHelp::DeInit);
  _resourceHelper->Init();
  // Works through the events, so it has to follow the subscriptions above. Without them both rows
  // would stay visible.
  SetAreLevelJumpButtonsEnabled(false);
}

bool InGame_Controller::AreLevelJumpButtonsEnabled() { return _instance && _instance->_isActive; }

void InGame_Controller::SetAreLevelJumpButtonsEnabled(bool enabled) {
  if (!_instance) return;
  // Stored before the events fire, so a listener that asks for the state already gets the new one.
  _instance->_isActive = enabled;
  if (enabled) {
    ActivateLevelJump();
    ActivateResourceButtons();
  } else {
    DeactivateLevelJump();
    DeactivateResourceButtons();
  }
}

namespace {
// Exists from program start, independent of any scene. The console can therefore read or write the
// switch before there is a controller, and both functions allow for that.
const com::Zembrix::InGameConsole::Bound kShowLevelJumpButtons{
    com::Zembrix::InGameConsole::Module::Game,
    com::Zembrix::InGameConsole::Property<&InGame_Controller::AreLevelJumpButtonsEnabled,
                                          &InGame_Controller::SetAreLevelJumpButtonsEnabled>("Show Level Jump Buttons",
                                                                                             "LIVE OPS")};
}  // namespace

InGame_Controller& AddCheatPanels(Object& parent) {
  Object& root = parent.AddChild("~Cheats");
  root.Add<Canvas>(kCanvasOrder);

  // The upper row. The lower one starts at 150 + 20 = 170 and ends at 280, and this one starts at
  // 300, so the same gap separates banner, resources and jumps.
  Object& jumps = AddRow(root, "~LevelJump", art::kBannerHeight + kRowHeight + 2 * kGap);
  auto& levels = root.Add<Glimwash_OpenLevel>();
  levels.ButtonContainer = jumps;
  // The controls are added in the order in which they stand in the row: back, number, go, next.
  levels.BtnLastLevel = AddCheatButton(jumps, "~BtnLastLevel", "<", kSmallButton);
  levels.InputLevel = AddNumberField(jumps, "~InputLevel", "Level");
  levels.BtnSetLevel = AddCheatButton(jumps, "~BtnSetLevel", "Go", kSmallButton);
  levels.BtnNextLevel = AddCheatButton(jumps, "~BtnNextLevel", ">", kSmallButton);

  Object& resources = AddRow(root, "~Resources", art::kBannerHeight + kGap);
  auto& amounts = root.Add<Glimwash_Resource>();
  amounts.ButtonContainer = resources;
  amounts.InputCoinAmount = AddNumberField(resources, "~InputCoinAmount", "Coins");
  amounts.BtnGetCoin = AddCheatButton(resources, "~BtnGetCoin", "Coin", kWideButton);
  amounts.InputStarAmount = AddNumberField(resources, "~InputStarAmount", "Stars");
  amounts.BtnGetStar = AddCheatButton(resources, "~BtnGetStar", "Star", kWideButton);

  // The controller's two references must be filled before its OnStart, which uses them without a
  // check. That call also hides the rows, which are still visible when this function returns.
  auto& controller = root.Add<InGame_Controller>();
  controller._levelOpenHelper = levels;
  controller._resourceHelper = amounts;
  return controller;
}
