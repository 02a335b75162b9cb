/*
 * Builds small models from a schema that gives each property its record key, its type and perhaps
 * a default, and reads them through accessors found by name. Construction fills a model from a
 * record, setProperties lays further records over it, and reset returns to the defaults. The tests
 * follow a value along these three paths, including what is logged when it does not fit.
 */
#include <gtest/gtest.h>

#include "app/data_model/BaseModel.h"
#include "tests/support/TestPlatform.h"

namespace app::data_model {
namespace {

using test::json;
using test::Lines;
using Type = BaseModel::Type;

class Hero : public BaseModel {
 public:
  Hero(Schema schema, const Value& record, platform::Log& log) : BaseModel("Hero", std::move(schema), log) {
    // The derived constructor calls init itself, which leaves it room to define accessors of its
    // own first.
    init(record);
  }
};

/// Has its own accessors for `hp`, and notes what its setter is given.
class Boss : public BaseModel {
 public:
  Boss(const Value& record, platform::Log& log)
      : BaseModel("Boss", {{"hp", {"HP", Type::number, 100}}}, log) {
    // Both accessors are defined before init, so the very first fill already goes through this
    // setter.
    defineSetter("setHp", [this](const Property& hp) {
      given.push_back(std::get<Value>(hp));
      // Writes to the slot directly; going through the setter again would call this function
      // without end.
      slot("hp") = hp;
    });
    defineGetter("getHp", [this] { return Value(describe(std::get<Value>(slot("hp"))) + " hp"); });
    init(record);
  }

  Value::Items given;
};

Value read(const BaseModel& model, const std::string& getter) {
  return std::get<Value>(model.getter(getter)());
}

TEST(BaseModel, ConvertsNumbersAndBooleansAndTestsTheRest) {
  const Value list = Value::list();
  // Numbers are parsed from the whole text, so "12 apples" is refused. 9007199254740993 is 2^53 +
  // 1, which a double cannot hold, so it has to stay an integer. A boolean is true only for true
  // or "true", and anything else becomes false without a log line.
  const std::tuple<Type, Value, Value, std::string> cases[] = {
      {Type::number, "12", 12, ""},
      {Type::number, " -1.5 ", -1.5, ""},
      {Type::number, "9007199254740993", 9'007'199'254'740'993, ""},
      {Type::number, 0.25, 0.25, ""},
      {Type::number, "12 apples", {}, "number, actual is nothing"},
      {Type::number, false, {}, "number, actual is nothing"},
      {Type::boolean, true, true, ""},
      {Type::boolean, "true", true, ""},
      {Type::boolean, "True", false, ""},
      {Type::boolean, 1, false, ""},
      {Type::boolean, false, false, ""},
      {Type::string, "", "", ""},
      {Type::string, 12, {}, "string, actual is number"},
      {Type::table, list, list, ""},
      {Type::table, true, {}, "table, actual is boolean"},
      {Type::function, list, {}, "function, actual is table"}};
  for (const auto& [type, sent, stored, mismatch] : cases) {
    SCOPED_TRACE(describe(sent));
    test::RecordingLog log;
    // The default steps in for a missing value, not for a refused one: 12 sent to a text field
    // leaves nothing there. The second field shows that a mismatch does not stop the rest.
    const Hero hero({{"field", {"F", type, "default"}}, {"name", {"N", Type::string}}},
                    Value::record({{"F", sent}, {"N", "Ann"}}), log);
    EXPECT_EQ(read(hero, type == Type::boolean ? "isField" : "getField"), stored);
    EXPECT_EQ(read(hero, "getName"), "Ann");
    EXPECT_EQ(log.lines, mismatch.empty()
                             ? Lines{}
                             : Lines{"Hero:setProperties() - type mismatch, field expected " + mismatch});
  }
}

TEST(BaseModel, GivesEachModelDefaultsOfItsOwn) {
  int serial = 0;
  const BaseModel::Schema schema{{"isNew", {"New", Type::boolean, false}},
                                 {"name", {"Name", Type::string}},
                                 {"bag", {"Bag", Type::table, json(R"({"slots": [{"count": 1}]})")}},
                                 {"serial", {"Serial", Type::number, [&] { return Value(++serial); }}}};
  test::RecordingLog log;
  Hero first(schema, {}, log);
  // Changes the first model's bag deep inside. The second model and a later reset must still see a
  // count of 1, so the default has to be copied with all its levels.
  read(first, "getBag")["slots"].at(1).set("count", 2);
  const Hero second(schema, "no record", log);

  EXPECT_EQ(describe(read(first, "getBag")), "{slots: [{count: 2}]}");
  EXPECT_EQ(describe(read(second, "getBag")), "{slots: [{count: 1}]}");
  // A boolean getter puts "is" before the property name, even if that name starts with "is"
  // already, and there is no "get" form.
  EXPECT_EQ(read(second, "isIsNew"), false);
  EXPECT_FALSE(second.getter("getIsNew"));
  EXPECT_EQ(read(second, "getName"), Value());
  EXPECT_EQ(read(second, "getSerial"), 2);
  first.reset();
  EXPECT_EQ(describe(read(first, "getBag")), "{slots: [{count: 1}]}");
  // A default given as a function runs anew for each model and each reset, which makes this the
  // third call.
  EXPECT_EQ(read(first, "getSerial"), 3);
  EXPECT_EQ(log.lines, Lines{});
}

TEST(BaseModel, KeepsWhatALaterRecordLacksUntilAReset) {
  test::RecordingLog log;
  Hero hero({{"hp", {"HP", Type::number, 100}},
             {"alive", {"Alive", Type::boolean, true}},
             {"name", {"Name", Type::string}}},
            json(R"({"HP": 80, "Alive": false, "Name": "Ann"})"), log);
  const auto state = [&] {
    return Value::Items{read(hero, "getHp"), read(hero, "isAlive"), read(hero, "getName")};
  };

  // "lots" is no number, so 80 stays and one line is logged. "hp" is the property name, not the
  // record key "HP", and is ignored. The 7 is no record and logs the second line.
  hero.setProperties(json(R"({"HP": "lots"})"))
      .setProperties(json(R"({"Name": "Bo", "hp": 1})"))
      .setProperties(7);
  EXPECT_EQ(state(), (Value::Items{80, false, "Bo"}));
  ASSERT_EQ(log.lines.size(), 2U);
  EXPECT_EQ(log.lines[1], "Hero:setProperties() - invalid properties");

  // A setter called directly checks no type, so the text field takes 12. The reset leaves it there
  // because "name" has no default.
  hero.setter("setName")(Value(12));
  hero.reset();
  EXPECT_EQ(state(), (Value::Items{100, true, 12}));
}

TEST(BaseModel, FillsThroughADerivedSetterButResetsPastIt) {
  test::RecordingLog log;
  Boss boss({}, log);
  boss.setProperties(json(R"({"HP": "5"})"));
  EXPECT_EQ(read(boss, "getHp"), "5 hp");
  boss.reset();
  EXPECT_EQ(read(boss, "getHp"), "100 hp");
  // The setter saw the default 100 during init and the 5 already turned into a number. The reset
  // is missing because it writes past the setter, though reading still goes through the derived
  // getter.
  EXPECT_EQ(boss.given, (Value::Items{100, 5}));
}

}  // namespace
}  // namespace app::data_model
