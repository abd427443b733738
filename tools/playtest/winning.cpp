/*
 * Plays the current mini-game by running its player as a routine on an Attempt, one driver step at
 * a time, with a fresh Attempt whenever a prompt or a restart ends the last.
 */
#include "tools/playtest/winning.h"

#include "engine/core/enum_names.h"
#include "game/core/mini_game_system_manager.h"
#include "tools/playtest/prompts.h"

namespace playtest {

using namespace engine;
using Host = Managers::MiniGameSystemManager;

namespace {

constexpr double kLongestLevelSeconds = 240;
constexpr int kFramesBetweenGlances = 15;

}  // namespace

Attempt::Attempt(MiniGameTypes type) {
  const Player player = PlayerFor(type);
  if (!player) throw std::runtime_error("There is no player for " + std::string(EnumName(type)));
  // Added before the routine starts, so that a mark in its first stretch isn't missed.
  _hand.Midway.Add(this, [this] { _isPastMidway = true; });
  StartRoutine(*this, player(_hand));
}

bool PlayToFinish(Driver& driver, const std::function<void(const Attempt&)>& afterFrame) {
  const Tracked listener;
  bool isFinished = false;
  // The deadline is set once, so restarts share the 240 seconds.
  for (const double end = driver.Now() + kLongestLevelSeconds; !isFinished && driver.Now() < end;) {
    if (!AnswerPromptsUntil(driver, [&] { return isFinished || IsLevelInPlay(); }) || isFinished) break;
    const Ref game = Host::CurrentMiniGameManager();
    game->OnBeginningFinished.Add(&listener, [&] { isFinished = true; });
    const Attempt attempt(game->GameType());
    while (game && !isFinished && driver.Now() < end) {
      driver.Step();
      if (afterFrame) afterFrame(attempt);
      // Breaking out destroys the attempt, which releases the hand before AnswerPromptsUntil runs
      // again.
      if (Time::FrameCount() % kFramesBetweenGlances == 0 && FindAnswer()) break;  // the hand is needed for a prompt
    }
  }
  return isFinished;
}

}  // namespace playtest
