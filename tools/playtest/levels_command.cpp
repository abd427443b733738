/*
 * Plays the chosen levels in a single launch of the game, lap after lap, and makes a JSON report
 * of each, with pictures if asked for. The whole order is handed over before the launch, and Tour
 * checks at each level that the game has started the one that is due. Event handlers gather
 * loading time, score and result while the driver steps, and Measure adds the cost of each frame.
 * Reports are printed as the levels end; the sheet and the report file follow after the last.
 */
#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/core/game_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_under_test.h"
#include "tools/playtest/level_shots.h"
#include "tools/playtest/measurements.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/stand_ins.h"

namespace playtest {

using namespace engine;
using Host = Managers::MiniGameSystemManager;
using Json = nlohmann::ordered_json;
using Managers::LevelManager;

namespace {

constexpr double kIdleSeconds = 60;
constexpr double kFirstLookSeconds = 1;
constexpr double kLongestIntroSeconds = 3;

std::vector<LevelIDs> ChooseLevels(const std::vector<std::string>& names) {
  const std::vector<LevelIDs> recorded = RecordedLevels();
  std::vector<LevelIDs> chosen;
  for (const std::string& name : names) {
    const std::optional<LevelIDs> level = ParseLevelID(name);
    // A name that parses is still refused if the catalogue does not have that level.
    if (!level || std::ranges::count(recorded, *level) == 0) throw UsageError(fmt::format("No level \"{}\"", name));
    chosen.push_back(*level);
  }
  // No names means every recorded level; named ones keep their order and repeats.
  return names.empty() ? recorded : chosen;
}

void WatchIntro(Driver& driver) {
  driver.Wait(kFirstLookSeconds);
  std::optional<Mat4> view;
  const auto isCameraAtRest = [&] {
    const Camera* camera = Camera::Main();
    // Compares the view of the last call with the present one, and stores the present one for the
    // next. The first call has nothing stored and so is never at rest, unless there is no camera
    // at all.
    return !camera || std::exchange(view, camera->ViewMatrix()) == camera->ViewMatrix();
  };
  // The first look counts towards the limit, which leaves at most 2 s here.
  driver.WaitUntil(isCameraAtRest, kLongestIntroSeconds - kFirstLookSeconds);
}

/// Plays levels one after the other, and measures each.
class Tour : public Tracked {
 public:
  explicit Tour(const Options& options) : _options(options) {
    // Before launch, so as to hear of a load ahead of the host.
    LevelManager::LevelDataLoaded.Add(this, [this] { _loading = {}; });
    LevelManager::LevelSessionStarted.Add(this, [this] { _loadMilliseconds = _loading.Milliseconds(); });
    LevelManager::Scored.Add(this, [this](int amount, auto) { _level.score += amount; });
    LevelManager::LevelSessionCompleted.Add(this, [this](const auto& result) { _level.isWon = result[0]; });
    const bool needsGpu = options.draw || !options.shots.empty();
    // Constructing the driver launches the game, so it waits in an optional until the handlers
    // above are in place.
    _driver.emplace(options, needsGpu ? Display::Offscreen : Display::None);
    _driver->Stepped.Add(this, &Tour::Measure);
  }

  Json Play(LevelIDs level) {
    const std::string name = LevelName(level);
    ReachPlay(*_driver);
    if (const LevelIDs running = LevelManager::Session().CurrentLevelID(); running != level) {
      throw std::runtime_error(fmt::format("The game started {} where {} was due", LevelName(running), name));
    }
    // Cleared only once play is reached, so that frames spent getting there are not charged to
    // this level.
    _level = {};
    const double start = _driver->Now();
    const bool isOver = PlayAndPhotograph(name);
    // Made before the closing prompts are answered, so that their frames do not count as play.
    Json report = Report(name, _driver->Now() - start);

    // The game can be finished before the session has given its result; answering goes on until it
    // has.
    if (isOver) AnswerPromptsUntil(*_driver, [this] { return _level.isWon.has_value(); });
    // An idle run asks only whether the level ended. Otherwise it must have been won, so a loss or
    // a missing result gives false.
    report["finished"] = _options.idle ? isOver : _level.isWon.value_or(false);
    // A level that would not end is left by the console's jump, so that the others are still played.
    if (!isOver) GameManager::OnOpenLevel(LevelManager::Session().CurrentLevelIndex() + 1);
    return report;
  }

  const ContactSheet& Sheet() const { return _sheet; }

 private:
  struct LevelRecord {
    int score = 0;
    std::optional<bool> isWon;
    FrameCosts costs;
  };

  bool PlayAndPhotograph(const std::string& name) {
    WatchIntro(*_driver);
    std::optional<LevelShots> shots;
    if (!_options.shots.empty()) shots.emplace();
    const auto watch = [&](const Attempt& attempt) {
      if (shots) shots->Watch(attempt);
    };
    const auto hasEnded = [this] {
      const auto* game = Host::CurrentMiniGameManager();
      return _level.isWon.has_value() || (game && game->IsFinished());
    };
    // A level may already have ended during the intro, and is then not played at all.
    bool isOver = hasEnded();
    Guarded(name, [&] {
      isOver = isOver || (_options.idle ? _driver->WaitUntil(hasEnded, kIdleSeconds) : PlayToFinish(*_driver, watch));
    });
    if (shots) shots->Save(_options.shots, name, _sheet);
    return isOver;
  }

  void Measure(const Driver::FrameCost& cost) { _level.costs.Add(cost.logicMilliseconds, cost.totalMilliseconds); }

  Json Report(const std::string& name, double seconds) const {
    Json report = {{"id", name},
                   {"finished", false},
                   {"game_seconds", std::round(seconds * 1000) / 1000},
                   {"score", _level.score}};
    _level.costs.Report(_loadMilliseconds, report);
    return report;
  }

  const Options& _options;
  Stopwatch _loading;
  // Kept outside the record, because it is set when the session starts, before Play clears the
  // record.
  double _loadMilliseconds = 0;
  LevelRecord _level;
  ContactSheet _sheet;
  // Declared last and so destroyed first: handlers called while the game shuts down still find the
  // other members alive.
  std::optional<Driver> _driver;
};

}  // namespace

bool PlayLevels(const Options& options) {
  const std::vector<LevelIDs> lap = ChooseLevels(options.operands);
  if (lap.empty()) throw std::runtime_error("No level is recorded");
  std::vector<LevelIDs> levels;
  for (int i = 0; i < options.laps; ++i) levels.insert(levels.end(), lap.begin(), lap.end());
  ServeLevelOrder(levels);
  Tour tour(options);
  Json reports = Json::array();
  bool areAllFinished = true;
  for (size_t i = 0; i < levels.size(); ++i) {
    // The reference points into the array, so it is good only until the next report is added.
    Json& report = reports.emplace_back(tour.Play(levels[i]));
    // With 3 levels to a lap, index 4 gives 4 / 3 + 1 = lap 2.
    report["lap"] = i / lap.size() + 1;
    fmt::print("{}\n", report.dump());
    std::fflush(stdout);  // a level a line as each ends, for whoever follows a long run
    areAllFinished &= report["finished"].get<bool>();
  }
  if (!options.shots.empty()) tour.Sheet().Draw().SavePng(options.shots / "sheet.png");
  // The flush by std::endl comes before the stream is tested, so that a failed write to disk shows
  // here.
  if (!options.report.empty() && !(std::ofstream(options.report) << reports.dump(2) << std::endl)) {
    throw std::runtime_error("Could not write " + options.report.string());
  }
  return areAllFinished || options.idle;
}

}  // namespace playtest
