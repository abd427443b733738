/*
 * Turns the command line into Options in two stages. ParseOptions sorts the words into command,
 * operands and options without regard to which command it is, so options may stand anywhere, even
 * before it. Validate then holds the result against the command's grammar. Whatever does not fit
 * is thrown as a UsageError.
 */
#include "tools/playtest/options.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/text.h"

namespace playtest {

using namespace engine;

const char kUsage[] = R"(Drives the real game on a virtual clock.

  playtest levels [ID...]       wins those levels by touches (default: every one)
      --shots DIR               writes ID-start.png, ID-mid.png, ID-end.png and sheet.png
      --draw                    draws every frame
      --idle                    touches nothing for 60 s, and reports whether the level ended
      --report FILE             writes measurements as JSON
      --laps N                  plays the levels N times over, to show what memory each lap leaves
  playtest script FILE          from launch, one step a line; points are on the game's screen,
                                1080 wide with the origin bottom left:
                                  wait S | tap X Y | tap TEXT | drag X1 Y1 X2 Y2 S | down X Y | move X Y S | up
                                  win | background S | offline | online | texts | shot FILE
  playtest monkey --frames N    acts at random, then must still be able to win a level
      --seeds N                 runs N seeds from --seed on, side by side, and reports each
  playtest show [NAME [SETTING]] lists the screens, or opens one in a window; the saga map takes its stage,
                                a shop room a price to tap (the picture is where its flight lands)
      --shots DIR               writes NAME.png instead, and prints its triangles and draw calls
      --draw --report FILE      measures it as a level is measured, from the moment it begins to open

With any of them:
      --data DIR                the player's folder (default: a fresh temporary one)
      --resources DIR  --seed N  --size WxH
)";

namespace {

constexpr int kLargestSide = 8192;
constexpr int kMostSeeds = 100000;

struct Grammar {
  size_t fewestOperands;
  size_t mostOperands;
  std::vector<std::string_view> ownOptions;
};

// A new option needs its name here or among the common ones, and a line in SetValue, or in
// ParseOptions if it takes no value; the usage text is separate and has to be kept in step by
// hand. SIZE_MAX stands for no upper limit.
const std::map<std::string, Grammar> kCommands = {
    {"levels", {0, SIZE_MAX, {"--shots", "--draw", "--idle", "--report", "--laps"}}},
    {"script", {1, 1, {}}},
    {"monkey", {0, 0, {"--frames", "--seeds"}}},
    {"show", {0, 2, {"--shots", "--draw", "--report"}}},
};
constexpr std::string_view kCommonOptions[] = {"--data", "--resources", "--seed", "--size"};

IVec2 ToSize(std::string_view text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  // "540x960" splits into two sides; "540" gives one and "1x2x3" three, and both are refused.
  if (sides.size() != 2) throw UsageError(fmt::format("--size takes a size such as 540x960, not \"{}\"", text));
  return {ParseArgument("The width of --size", sides[0], 1, kLargestSide),
          ParseArgument("The height of --size", sides[1], 1, kLargestSide)};
}

void SetValue(Options& options, std::string_view name, const std::string& value) {
  // A name that matches none of these changes nothing here. It is still in the list of given
  // names, and Validate refuses it there.
  if (name == "--data") options.data = value;
  if (name == "--resources") options.resources = value;
  if (name == "--seed") options.seed = ParseArgument<uint64_t>(name, value, 0, UINT64_MAX);
  if (name == "--size") options.size = ToSize(value);
  if (name == "--shots") options.shots = value;
  if (name == "--report") options.report = value;
  if (name == "--laps") options.laps = ParseArgument(name, value, 1, 100);
  if (name == "--frames") options.frames = ParseArgument(name, value, 1, INT32_MAX);
  if (name == "--seeds") options.seeds = ParseArgument(name, value, 1, kMostSeeds);
}

void Validate(const Options& options, const std::vector<std::string_view>& given) {
  const auto command = kCommands.find(options.command);
  // Checked first, as the rest needs the grammar. A line with no command at all ends here too,
  // with an empty name.
  if (command == kCommands.end()) throw UsageError(fmt::format("Unknown command \"{}\"", options.command));
  const Grammar& grammar = command->second;
  for (const std::string_view name : given) {
    // An option passes if it is common to all commands or belongs to this one, so --laps is good
    // for levels but refused for monkey.
    if (std::ranges::count(kCommonOptions, name) + std::ranges::count(grammar.ownOptions, name) > 0) continue;
    throw UsageError(fmt::format("{} has no option {}", options.command, name));
  }
  if (options.operands.size() < grammar.fewestOperands || options.operands.size() > grammar.mostOperands) {
    throw UsageError(fmt::format("Wrong number of arguments for {}", options.command));
  }
  // SetValue accepts no less than 1, so 0 means that the option was not given.
  if (options.command == "monkey" && options.frames == 0) throw UsageError("monkey needs --frames");
  if (options.seeds > 1 && !options.data.empty()) throw UsageError("--seeds gives each seed a fresh folder: no --data");
  // The resources must already be there, so a wrong path is reported before anything is launched.
  if (!options.resources.empty() && !std::filesystem::is_directory(options.resources)) {
    throw UsageError(fmt::format("{} is not a folder", options.resources.string()));
  }
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string_view> given;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    // The first word without dashes is the command and later ones are operands: "levels A --laps 2
    // B" gives the operands A and B. A single dash does not make an option, so a negative number
    // can be an operand.
    if (!word->starts_with("--")) {
      (options.command.empty() ? options.command : options.operands.emplace_back()) = *word;
      continue;
    }
    // A view into `arguments`, which outlives the check at the end.
    const std::string_view name = given.emplace_back(*word);
    if (name == "--draw") {
      options.draw = true;
    } else if (name == "--idle") {
      options.idle = true;
    } else if (++word == arguments.end()) {
      // Every option but the two switches takes the next word as its value. An unknown name is
      // noticed here only when it comes last; otherwise it uses up a word and is refused by
      // Validate, hence the two readings in the message.
      throw UsageError(fmt::format("{} is unknown, or needs a value", name));
    } else {
      SetValue(options, name, *word);
    }
  }
  // Left until all words are read, since the command may come after its options and some rules
  // involve two options at once.
  Validate(options, given);
  return options;
}

}  // namespace playtest
