// Finding what is on the screen, and dealing with whatever stands between a player and the game.
#pragma once

#include <optional>
#include <string_view>

#include "tools/playtest/driver.h"

namespace playtest {

/// The middle of the topmost control that a finger can reach and that has this label or object name. Case, blanks and
/// punctuation are ignored.
std::optional<engine::Vec2> FindControl(std::string_view text);
/// The same for a label or name that merely contains it.
std::optional<engine::Vec2> FindControlContaining(std::string_view text);
/// Waits a few seconds for the control if need be, and throws if it does not come.
void TapControl(Driver& driver, std::string_view text);

/// Where a player who only wants to get on would tap now: accepts the consent, closes an ad (a rewarded video once it
/// has paid), declines an offer or a rating, closes a page or a popup left open, spends keys on chests. Nothing when
/// there is no such thing to tap.
std::optional<engine::Vec2> FindAnswer();
/// Whether a level is running with nothing in front of it, not even a transition.
bool IsLevelInPlay();

/// Answers prompts until `isDone`. False if that has not come about in that time.
bool AnswerPromptsUntil(Driver& driver, const std::function<bool()>& isDone, double seconds = 60);
/// Answers prompts until a level is in play. Throws, saying what is on the screen, if none comes.
void ReachPlay(Driver& driver);

/// The visible texts and controls, a line each.
std::string DescribeScreen();

}  // namespace playtest
