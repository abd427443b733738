/*
 * Turns a text script into a list of closures and runs them in order against a Driver. ReadScript
 * cuts each line into a verb and the rest, ParseStep matches them to the table of numeric verbs or
 * to a step that takes free text, and RunScript calls the results. The whole script is parsed
 * before the Driver is made, so a bad last line is reported before the first step plays. An error
 * in a line carries its file and line number.
 */
#include <fmt/core.h>

#include <fstream>

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/winning.h"

namespace playtest {

using namespace engine;

namespace {

using Numbers = std::vector<float>;
using Step = std::function<void(Driver&)>;

/// Longer waits would run for hours of real time; a stay away may last a month.
constexpr float kMostSeconds = 3600;
constexpr float kMostSecondsAway = 30 * 24 * 3600;

enum class Quantity { X, Y, Seconds, SecondsAway };

struct Argument {
  std::string_view name;
  Quantity quantity;
};

/// A step that takes only numbers.
struct NumericVerb {
  std::string_view name;
  // Their count is how many words the verb takes, and their order is the order of the numbers
  // passed to `run`, which indexes them unchecked.
  std::vector<Argument> arguments;
  void (*run)(Driver&, const Numbers&);
};

void Drag(Driver& driver, const Numbers& n) {
  driver.Press({n[0], n[1]});
  driver.MoveTo({n[2], n[3]}, n[4]);
  driver.Lift();
}

// Lifts first in case an earlier "down" still holds the screen. A level left unfinished becomes an
// error, so the steps after it don't run.
void Win(Driver& driver, const Numbers&) {
  driver.Lift();
  ReachPlay(driver);
  if (!PlayToFinish(driver)) throw std::runtime_error("The level was not finished");
}

using enum Quantity;

// Names must be unique: the search in ParseStep stops at the first match.
const NumericVerb kNumericVerbs[] = {
    {"wait", {{"seconds", Seconds}}, [](Driver& driver, const Numbers& n) { driver.Wait(n[0]); }},
    {"tap",
     {{"x", X}, {"y", Y}},
     [](Driver& driver, const Numbers& n) {
       driver.Tap({n[0], n[1]});
     }},
    {"drag", {{"x1", X}, {"y1", Y}, {"x2", X}, {"y2", Y}, {"seconds", Seconds}}, Drag},
    {"down",
     {{"x", X}, {"y", Y}},
     [](Driver& driver, const Numbers& n) {
       driver.Press({n[0], n[1]});
     }},
    {"move",
     {{"x", X}, {"y", Y}, {"seconds", Seconds}},
     [](Driver& driver, const Numbers& n) {
       driver.MoveTo({n[0], n[1]}, n[2]);
     }},
    {"up", {}, [](Driver& driver, const Numbers&) { driver.Lift(); }},
    {"win", {}, Win},
    {"background", {{"seconds", SecondsAway}}, [](Driver& driver, const Numbers& n) { driver.StayInBackground(n[0]); }},
    {"offline", {}, [](Driver&, const Numbers&) { Device::OverrideOnline(false); }},
    {"online", {}, [](Driver&, const Numbers&) { Device::OverrideOnline(true); }},
    {"texts", {}, [](Driver&, const Numbers&) { fmt::print("{}", DescribeScreen()); }},
};

/// Points lie on the screen that the game will have.
float Most(Quantity quantity) {
  switch (quantity) {
    case X:
      return Screen::Width();
    case Y:
      return Screen::Height();
    case Seconds:
      return kMostSeconds;
    case SecondsAway:
      return kMostSecondsAway;
  }
  return 0;
}

// Split leaves empty pieces between repeated spaces; without the erase, two numbers set apart by
// two spaces would count as three words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  std::erase(words, std::string_view());
  return words;
}

bool AreNumbers(const std::vector<std::string_view>& words) {
  return std::ranges::all_of(words, [](std::string_view word) { return ParseNumber<float>(word).has_value(); });
}

/// Throws `UsageError` for a number out of its range.
Step NumericStep(const NumericVerb& verb, const std::vector<std::string_view>& words) {
  Numbers numbers;
  for (size_t i = 0; i < words.size(); ++i) {
    const Argument& argument = verb.arguments[i];
    const std::string name = fmt::format("The {} of {}", argument.name, verb.name);
    numbers.push_back(ParseArgument(name, words[i], 0.f, Most(argument.quantity)));
  }
  // Holds the numbers by value because `words` point into a line buffer that is gone when the step
  // runs.
  return [run = verb.run, numbers = std::move(numbers)](Driver& driver) { run(driver, numbers); };
}

/// Empty when the line makes no sense; throws `UsageError` for a number out of its range. Words that are not two
/// numbers after "tap" are a control's label, such as a price.
Step ParseStep(std::string_view verb, std::string_view rest) {
  const std::vector<std::string_view> words = Words(rest);
  const auto known = std::ranges::find(kNumericVerbs, verb, &NumericVerb::name);
  // "tap 10 20" is a point, while "tap 10 coins" has the right count but falls through to a label.
  // Other verbs aren't tested here, so their words reach ParseArgument.
  if (known != std::end(kNumericVerbs) && words.size() == known->arguments.size() &&
      (verb != "tap" || AreNumbers(words))) {
    return NumericStep(*known, words);
  }
  // A verb without its words, such as a bare "wait" or "shot", ends here; "up" and "win" have
  // already matched with zero arguments.
  if (rest.empty()) return {};
  if (verb == "tap") return [text = std::string(rest)](Driver& driver) { TapControl(driver, text); };
  if (verb == "shot") return [file = std::string(rest)](Driver&) { SaveShot(file); };
  return {};
}

struct Script {
  struct Line {
    std::string place;
    Step step;
  };

  std::vector<Line> lines;
  bool takesShots = false;
};

Script ReadScript(const std::string& file) {
  std::ifstream input(file);
  // Some platforms open a directory as a stream without complaint, so it is ruled out separately.
  if (!input || std::filesystem::is_directory(file)) throw UsageError(fmt::format("Could not read {}", file));
  Script script;
  int number = 0;
  for (std::string text; std::getline(input, text);) {
    // Counts blank and comment lines too, so that the number matches an editor's.
    const std::string place = fmt::format("{}:{}", file, ++number);
    const std::string_view line = Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    // With no space, find gives npos: the verb is the whole line and the rest is empty.
    const std::string_view verb = line.substr(0, line.find(' '));
    Step step;
    try {
      step = ParseStep(verb, Trim(line.substr(verb.size())));
    } catch (const UsageError& error) {
      throw UsageError(fmt::format("{}: {}", place, error.what()));
    }
    if (!step) throw UsageError(fmt::format("{}: \"{}\" is not a step", place, line));
    script.lines.push_back({place, std::move(step)});
    script.takesShots |= verb == "shot";
  }
  return script;
}

}  // namespace

bool RunScript(const Options& options) {
  Screen::FitToWindow(options.size);  // as the game will, so that points are checked against its screen
  const Script script = ReadScript(options.operands.front());
  Driver driver(options, script.takesShots ? Display::Offscreen : Display::None);
  for (const Script::Line& line : script.lines) {
    try {
      line.step(driver);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: {}", line.place, error.what()));
    }
  }
  return true;
}

}  // namespace playtest
