#include "tools/playtest/winning.h"

#include "game/core/mini_game_system_manager.h"
#include "tools/playtest/prompts.h"

namespace playtest {

using namespace engine;
using Host = Managers::MiniGameSystemManager;

namespace {

constexpr double kLongestLevelSeconds = 240;
constexpr int kFramesBetweenGlances = 15;

}  // namespace

bool PlayToFinish(Driver& driver, const std::function<void(const Attempt&)>& afterFrame) {
  const Tracked listener;
  bool isFinished = false;
  for (const double end = driver.Now() + kLongestLevelSeconds; !isFinished && driver.Now() < end;) {
    ReachPlay(driver);
    const Ref game = Host::CurrentMiniGameManager();
    game->OnBeginningFinished.Add(&listener, [&] { isFinished = true; });
    const std::unique_ptr<Attempt> attempt = BeginAttempt(*game);
    while (game && !isFinished && driver.Now() < end) {
      attempt->Act();
      driver.Step();
      if (afterFrame) afterFrame(*attempt);
      if (Time::FrameCount() % kFramesBetweenGlances == 0 && !isFinished && FindAnswer()) {
        AnswerPromptsUntil(driver, [&] { return isFinished || IsLevelInPlay(); });
      }
    }
  }
  return isFinished;
}

}  // namespace playtest
