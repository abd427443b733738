/*
 * Checks how declarations of static members become a console command table and how the bound
 * members behave when used. Declarations are registered, then built into ordered groups of
 * labelled commands, which the table tests reduce to plain labels for comparison. The binding
 * tests skip the table: they describe a declaration, pick the method, property or field variant
 * out of the result, and feed it values parsed from text. The bound members act on shared static
 * state, so a test that looks at recorded calls clears that record first.
 */
#include "debug/console/command_table.h"

#include <gmock/gmock.h>

#include "debug/start_up.h"
#include "tests/support/engine_test.h"

namespace {

using namespace com::Zembrix::InGameConsole;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

enum class Speed { Slow = 1, Fast = 4, Faster = 9 };
struct Opaque {};

// Targets for the bindings. They are static because each is passed as a template argument by
// address. Whatever is called or written leaves a line in `made`, which outlives a single test.
struct Calls {
  static inline std::vector<std::string> made;
  static void Mixed(int count, float share, bool flag, Speed speed, std::string text, Opaque) {
    made.push_back(fmt::format("{} {} {} {} {}", count, share, flag, static_cast<int>(speed), text));
  }
  static int Value() { return 7; }
  static void SetValue(int value) { made.push_back(fmt::format("set {}", value)); }
  static std::optional<std::string> Absent() { return std::nullopt; }
  static inline double field = 1.5;
};

// Keeps the table's own order of groups and commands, so comparing an outline also compares the
// order.
std::vector<std::pair<std::string, std::vector<std::string>>> Outline(const CommandTable& table) {
  std::vector<std::pair<std::string, std::vector<std::string>>> outline;
  for (const auto& [group, commands] : table) {
    auto& labels = outline.emplace_back(group, std::vector<std::string>()).second;
    for (const CommandData& command : commands) labels.push_back(command.Label);
  }
  return outline;
}

TEST(CommandTableTest, HoldsTheGamesCommandsInTheirGroupsAndOrder) {
  (void)debug::ConsoleStartupHooks();  // links in the sources that declare commands
  const std::vector<RegisteredDeclaration> declarations = RegisteredDeclarations();
  const auto outline = Outline(BuildCommandTable(declarations));
  using Group = std::pair<std::string, std::vector<std::string>>;
  // The match is ordered and complete: adding, renaming, moving or regrouping a declared command
  // fails here until this list agrees.
  EXPECT_THAT(
      outline,
      ElementsAreArray(std::vector<Group>{
          {"In Game Console", {"Set Tracking Log Types", "Set Buffered Log Count", "Stop Tracking After An Exception"}},
          {"RESOLUTION", {"Incr Res", "Decr Res", "CurrentResolution"}},
          {"SDK CONFIG", {"Show Config Values"}},
          {"MEDIATION DEBUGGING",
           {"Copy User Id", "IronSource Validator", "Show IronSrc Debugger", "AreBannerAdsEnabled",
            "AreInterstitialAdsEnabled"}},
          {"ANALYTICS DEBUGGING", {"Show Analytic Events", "Firebase Log Level", "Crashlytics-FakeCrash"}},
          {"TIMING DEBUGGING", {"Toggle TimeScale Display"}},
          {"PERFORMANCE DEBUGGING", {"Toggle FPS Counter"}},
          {"USER DATA", {"Delete User Data"}},
          {"APP INFO", {"Show Git Heads", "Version"}},
          {"LIVE OPS", {"Show Level Jump Buttons"}},
      }));
}

// The field is declared first yet comes out last: within a group the order is methods, then
// properties, then fields, with declaration order kept inside each kind. Two identical methods
// both stay, and "A" and "a" are separate groups because names match by case.
TEST(CommandTableTest, PoursMethodsFirstAndGivesModesByTheirFlags) {
  const std::vector<Declaration> declarations{
      Field<&Calls::field>("field", "A"),
      AutoCallProperty<&Calls::Value>("both flags", "A", true, true),
      AutoCallProperty<&Calls::Value>("every frame", "A", true, false),
      AutoCallProperty<&Calls::Value>("no flag", "A", false, false),
      Property<&Calls::Value, &Calls::SetValue>("property", "a"),
      Method<&Calls::Mixed>("method", "A"),
      Method<&Calls::Mixed>("method", "A"),
  };
  std::vector<RegisteredDeclaration> registered;
  // Only the address is registered, so `declarations` has to outlive `registered` and must not
  // reallocate; here it is const and complete before the loop.
  for (const Declaration& declaration : declarations) registered.push_back({Module::Tests, &declaration});
  const CommandTable table = BuildCommandTable(registered);

  EXPECT_THAT(Outline(table),
              ElementsAre(Pair("A", ElementsAre("method", "method", "both flags", "every frame", "no flag", "field")),
                          Pair("a", ElementsAre("property"))));
  std::vector<int> modes;
  for (const CommandData& command : table.front().second) modes.push_back(command.UpdateMode);
  // The modes follow the label order above: two methods give 0, 0, then the flags (true, true)
  // give 1, (true, false) give 2 and (false, false) give 0, and the field gives 0.
  EXPECT_THAT(modes, ElementsAre(0, 0, 1, 2, 0, 0));
}

TEST(CommandTableTest, AMemberThatCannotBeDescribedIsLoggedAndLeftOut) {
  Declaration broken = Method<&Calls::Value>("broken", "A");
  // Replaces the describing step alone, so the failure happens while the table is being built, not
  // when the declaration is made.
  broken.describe = []() -> Member { throw std::runtime_error("unreadable"); };
  const Declaration fine = Property<&Calls::Value>("fine", "A");
  std::vector<std::string> errors;
  // The callback holds a reference to `errors`, so it has to be removed before this test returns.
  const int callback = engine::Log::AddCallback([&](std::string_view message, std::string_view, engine::LogType type) {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  });
  const CommandTable table =
      BuildCommandTable(std::vector<RegisteredDeclaration>{{Module::Tests, &broken}, {Module::Tests, &fine}});
  engine::Log::RemoveCallback(callback);
  EXPECT_THAT(Outline(table), ElementsAre(Pair("A", ElementsAre("fine"))));
  // The message names the module of the failing declaration, not its label, and one failure gives
  // one error.
  EXPECT_THAT(errors, ElementsAre("Exception occured while trying to reach assembly: Glimwash.Tests"));
}

TEST(CommandBindingTest, DescribesParametersAndCallsWithConvertedValues) {
  // Four captions for six parameters: they are matched by position, and the text and the opaque
  // parameter stay uncaptioned. A caption may carry a default, as "share" does with 2.5.
  const Member member = Method<&Calls::Mixed>("m", "g", {"count", {"share", 2.5f}, {"flag", true}, "speed"}).describe();
  const auto& method = std::get<MethodMember>(member);
  ASSERT_EQ(method.parameters.size(), 6u);
  EXPECT_EQ(method.parameters[1].name, "share");
  EXPECT_EQ(std::get<float>(method.parameters[1].defaultValue), 2.5f);
  EXPECT_EQ(method.parameters[4].name, "");  // named by no one: no caption
  EXPECT_EQ(method.parameters[5].type.kind, ValueKind::Other);
  const ValueType& speed = method.parameters[3].type;
  ASSERT_EQ(speed.kind, ValueKind::Enumeration);
  EXPECT_THAT(speed.enumerators, ElementsAre(Pair("Slow", 1), Pair("Fast", 4), Pair("Faster", 9)));

  Calls::made.clear();
  // One value for each parameter, in order. Text may use a comma as the decimal mark, an
  // enumerator is given by its name ("Faster" becomes 9), and a parameter of kind Other still
  // needs its empty place so that the count fits.
  const std::vector<BoundValue> arguments{ParseValue("-3", method.parameters[0].type),
                                          ParseValue("2,5", {ValueKind::Float}),
                                          false,
                                          ParseValue("Faster", speed),
                                          std::string("hi"),
                                          BoundValue()};
  method.call(arguments);
  EXPECT_THAT(Calls::made, ElementsAre("-3 2.5 false 9 hi"));
}

TEST(CommandBindingTest, PropertiesAndFieldsReadAndWrite) {
  const Member property = Property<&Calls::Value, &Calls::SetValue>("p", "g").describe();
  const auto& bound = std::get<PropertyMember>(property);
  EXPECT_EQ(bound.read(), "7");
  EXPECT_EQ(bound.writeParameter.name, "value");
  Calls::made.clear();
  bound.write(int32_t{12});
  EXPECT_THAT(Calls::made, ElementsAre("set 12"));
  // Without a setter the write function is left empty, so a caller has to test it before calling.
  EXPECT_FALSE(std::get<PropertyMember>(Property<&Calls::Value>("p", "g").describe()).write);
  EXPECT_EQ(std::get<PropertyMember>(Property<&Calls::Absent>("p", "g").describe()).read(), std::nullopt);

  const Member field = Field<&Calls::field>("f", "g").describe();
  const auto& variable = std::get<FieldMember>(field);
  EXPECT_EQ(DescribeValue(variable.read(), variable.type), "1.5");
  // This changes the static field for the rest of the process, so the "1.5" expected above holds
  // only before this write.
  variable.write(ParseValue("3,25", variable.type));
  EXPECT_EQ(Calls::field, 3.25);
}

TEST(CommandBindingTest, TextParsesAsItsTypeOrFails) {
  struct Case {
    const char* text;
    ValueKind kind;
    BoundValue expected;  // absent: a format failure
  };
  // The failures cover empty text, trailing letters, a number above the Int32 maximum of
  // 2147483647, a sign on an unsigned type, and more than one comma.
  const Case cases[] = {
      {"500", ValueKind::Int32, int32_t{500}},
      {"-42", ValueKind::Int64, int64_t{-42}},
      {"2.5", ValueKind::Double, 2.5},
      {"2,5", ValueKind::Float, 2.5f},
      {"", ValueKind::Int32, {}},
      {"12a", ValueKind::Int32, {}},
      {"3000000000", ValueKind::Int32, {}},
      {"-1", ValueKind::UInt32, {}},
      {"1,2,3", ValueKind::Double, {}},
      {"True", ValueKind::Bool, true},
  };
  for (const auto& [text, kind, expected] : cases) {
    if (std::holds_alternative<std::monostate>(expected)) {
      EXPECT_THROW(ParseValue(text, {kind}), FormatError) << text;
    } else {
      // Variants are equal only if they hold the same alternative, so this checks the resulting
      // type as well as the number.
      EXPECT_EQ(ParseValue(text, {kind}), expected) << text;
    }
  }
}

}  // namespace
