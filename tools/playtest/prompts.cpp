/*
 * Reads the visible controls and texts and turns them into taps through the driver. FindAnswer
 * picks one point from the state of the screen at that moment and taps nothing itself;
 * AnswerPromptsUntil calls it in a loop, waiting on the caller's condition between taps. ReachPlay
 * runs that loop with IsLevelInPlay, which itself needs FindAnswer to come back empty, so a prompt
 * added to FindAnswer also holds back the start of play.
 */
#include "tools/playtest/prompts.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/alert.h"
#include "engine/ui/ui_system.h"
#include "game/core/loading/loading_screen_controller.h"
#include "game/core/mini_game_system_manager.h"
#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"
#include "game/screens/popups/no_connection_popup_ui.h"
#include "game/screens/ui_manager.h"
#include "sdk/clients/local/local_clients.h"

namespace playtest {

using namespace engine;
using namespace GameMechBehaviours::MetaMiniGames::ChestOpening;

namespace {

constexpr double kReactionSeconds = .25;
constexpr double kPatienceSeconds = 5;

std::string Simplified(std::string_view text) {
  std::string letters = ToLower(text);
  // "No thanks!" becomes "nothanks". Bytes from 128 up are kept, so UTF-8 letters beyond ASCII
  // survive.
  std::erase_if(letters, [](unsigned char letter) { return letter < 128 && !std::isalnum(letter); });
  // A label made only of punctuation, such as "+", would shrink to nothing, so it is compared as
  // it stands.
  return letters.empty() ? std::string(text) : letters;
}

std::optional<Vec2> FindTopmost(const std::function<bool(const std::string&)>& matches) {
  std::optional<Vec2> topmost;
  for (const auto& control : ui::System::VisibleControls()) {
    if (control.isReachable && (matches(Simplified(control.label)) || matches(Simplified(control.name)))) {
      // Later matches replace earlier ones, so the result is the topmost only while
      // VisibleControls lists from back to front.
      topmost = control.area.Center();
    }
  }
  return topmost;
}

/// Opened beside the popups that the UI manager knows of, it takes every touch meant for the level behind it, and it
/// closes a frame after the connection is back.
bool IsOfflineNoticeOpen() {
  using MiniGameSystem::UI::Scripts::Popups::PopupTypes::LevelEndingPopups::NoConnectionPopupUI;
  return std::ranges::any_of(Scene::FindAll<NoConnectionPopupUI>(),
                             [](const auto* notice) { return notice->IsOpen(); });
}

bool IsAdShowing() { return com::zembrix::sdk::clients::Local().ads.Showing().has_value(); }

/// A video that a player asked for is watched until it has paid, as its countdown says.
bool IsRewardComing() {
  return std::ranges::any_of(ui::System::VisibleTexts(),
                             [](const auto& shown) { return shown.text.starts_with("Reward in"); });
}

std::optional<Vec2> FindClosedChest() {
  for (const ChestBehaviour* chest : Scene::FindAll<ChestBehaviour>()) {
    if (chest->IsOpened()) continue;
    for (const Camera* camera : Camera::OnScreen()) {
      // The chest's centre counts only if a touch there lands on the chest or something under it,
      // so a covered chest is passed over.
      const Vec2 point = camera->WorldToScreen(chest->GetObject().Position());
      const Object* touched = Input::HandlerAt(point);
      if (touched && touched->IsUnder(chest->GetObject())) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> FindControl(std::string_view text) {
  return FindTopmost([wanted = Simplified(text)](const std::string& found) { return found == wanted; });
}

std::optional<Vec2> FindControlContaining(std::string_view text) {
  return FindTopmost(
      [wanted = Simplified(text)](const std::string& found) { return found.find(wanted) != found.npos; });
}

void TapControl(Driver& driver, std::string_view text) {
  // One that is still sliding in would be gone from under the finger.
  std::optional<Vec2> point;
  const auto isAtRest = [&] {
    // Each check stores the new place and compares it with the one before. The first check
    // therefore fails, and a control that vanishes has to be seen twice again.
    const std::optional<Vec2> before = std::exchange(point, FindControl(text));
    return point && before && glm::distance(*point, *before) < 2;
  };
  if (!driver.WaitUntil(isAtRest, kPatienceSeconds)) {
    throw std::runtime_error(
        fmt::format("No control \"{}\" can be tapped. On the screen:\n{}", text, DescribeScreen()));
  }
  driver.Tap(*point);
}

std::optional<Vec2> FindAnswer() {
  // The order matters: an alert or an ad ends the search here even if it offers nothing to tap, so
  // that no control or chest behind it is chosen.
  if (ui::Alert::IsShowing()) return FindControl("Continue");
  if (IsAdShowing()) return IsRewardComing() ? std::nullopt : FindControlContaining("Close");
  if (const std::optional<Vec2> decline = FindControlContaining("No thanks")) return decline;
  // A person closes a page or a popup left open, such as the settings over a level, before anything else.
  if (const std::optional<Vec2> close = FindControlContaining("Close")) return close;
  if (const std::optional<Vec2> back = FindControlContaining("Back")) return back;
  if (const std::optional<Vec2> onward = FindControl("Tap to continue")) return onward;
  // Chests come last, once no button offers a way on.
  return FindClosedChest();
}

bool IsLevelInPlay() {
  // The loading screen takes touches until it has gone, though the level has started behind it.
  return Managers::MiniGameSystemManager::IsPlaying() && Time::Scale() > 0 && !Scene::Find<LoadingScreenController>() &&
         !ui::Alert::IsShowing() && !IsAdShowing() && !Managers::UIManager::ActivePopupType() &&
         !IsOfflineNoticeOpen() && !Scene::Find<UI::Transition::TransitionUI>() && !FindAnswer();
}

bool AnswerPromptsUntil(Driver& driver, const std::function<bool()>& isDone, double seconds) {
  // The condition is tested before the deadline, so it gets one last wait after time has run out.
  // That wait also spaces the taps, giving each prompt a quarter of a second to react before the
  // screen is read again.
  for (const double end = driver.Now() + seconds; !driver.WaitUntil(isDone, kReactionSeconds);) {
    if (driver.Now() >= end) return false;
    if (const std::optional<Vec2> answer = FindAnswer()) driver.Tap(*answer);
  }
  return true;
}

void ReachPlay(Driver& driver) {
  if (AnswerPromptsUntil(driver, IsLevelInPlay)) return;
  throw std::runtime_error("No level came into play. On the screen:\n" + DescribeScreen());
}

std::string DescribeScreen() {
  std::string lines;
  for (const auto& text : ui::System::VisibleTexts()) lines += fmt::format("text: {}\n", text.text);
  for (const auto& control : ui::System::VisibleControls()) {
    const Vec2 middle = control.area.Center();
    lines += fmt::format("control: {} \"{}\" at {:.0f} {:.0f}{}\n", control.name, control.label, middle.x, middle.y,
                         control.isReachable ? "" : " (out of reach)");
  }
  return lines;
}

}  // namespace playtest
