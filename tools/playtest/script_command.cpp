#include <fmt/core.h>

#include <fstream>

#include "engine/core/device.h"
#include "engine/core/text.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/winning.h"

namespace playtest {

using namespace engine;

namespace {

using Numbers = std::vector<float>;
using Step = std::function<void(Driver&)>;

/// A step that takes only numbers. Where their count is odd, the last is a time.
struct NumericVerb {
  std::string_view name;
  size_t count;
  void (*run)(Driver&, const Numbers&);
};

void Drag(Driver& driver, const Numbers& n) {
  driver.Press({n[0], n[1]});
  driver.MoveTo({n[2], n[3]}, n[4]);
  driver.Lift();
}

void Win(Driver& driver, const Numbers&) {
  driver.Lift();
  ReachPlay(driver);
  if (!PlayToFinish(driver)) throw std::runtime_error("The level was not finished");
}

constexpr NumericVerb kNumericVerbs[] = {
    {"wait", 1, [](Driver& driver, const Numbers& n) { driver.Wait(n[0]); }},
    {"tap", 2,
     [](Driver& driver, const Numbers& n) {
       driver.Tap({n[0], n[1]});
     }},
    {"drag", 5, Drag},
    {"down", 2,
     [](Driver& driver, const Numbers& n) {
       driver.Press({n[0], n[1]});
     }},
    {"move", 3,
     [](Driver& driver, const Numbers& n) {
       driver.MoveTo({n[0], n[1]}, n[2]);
     }},
    {"up", 0, [](Driver& driver, const Numbers&) { driver.Lift(); }},
    {"win", 0, Win},
    {"background", 1, [](Driver& driver, const Numbers& n) { driver.StayInBackground(n[0]); }},
    {"offline", 0, [](Driver&, const Numbers&) { Device::OverrideOnline(false); }},
    {"online", 0, [](Driver&, const Numbers&) { Device::OverrideOnline(true); }},
    {"texts", 0, [](Driver&, const Numbers&) { fmt::print("{}", DescribeScreen()); }},
};

std::optional<Numbers> ParseNumbers(std::string_view text) {
  Numbers numbers;
  for (const std::string_view word : Split(text, ' ')) {
    if (word.empty()) continue;
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    numbers.push_back(*number);
  }
  if (numbers.size() % 2 == 1 && numbers.back() < 0) return std::nullopt;
  return numbers;
}

/// Empty when the line makes no sense.
Step ParseStep(std::string_view verb, std::string_view rest) {
  const std::optional<Numbers> numbers = ParseNumbers(rest);
  for (const NumericVerb& known : kNumericVerbs) {
    if (known.name != verb || !numbers || numbers->size() != known.count) continue;
    return [run = known.run, numbers = *numbers](Driver& driver) { run(driver, numbers); };
  }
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
  if (!input || std::filesystem::is_directory(file)) throw UsageError(fmt::format("Could not read {}", file));
  Script script;
  int number = 0;
  for (std::string text; std::getline(input, text);) {
    const std::string place = fmt::format("{}:{}", file, ++number);
    const std::string_view line = Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    const std::string_view verb = line.substr(0, line.find(' '));
    Step step = ParseStep(verb, Trim(line.substr(verb.size())));
    if (!step) throw UsageError(fmt::format("{}: \"{}\" is not a step", place, line));
    script.lines.push_back({place, std::move(step)});
    script.takesShots |= verb == "shot";
  }
  return script;
}

}  // namespace

bool RunScript(const Options& options) {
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
