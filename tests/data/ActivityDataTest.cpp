#include <gtest/gtest.h>

#include "app/data/ActivityData.h"
#include "tests/support/TestPlatform.h"

namespace app::data {
namespace {

using test::json;
using test::Lines;

Value identity(const Value& activityId, const Value& instance) {
  return Value::record({{"ActivityId", activityId}, {"ActivityGenerateID", instance}});
}

Value head(const Value& activityId, const Value& instance) {
  return Value::record({{"ActivityOnlyStruct", identity(activityId, instance)}});
}

Value addressedTo(const Value& instance, const char* fields) {
  Value record = json(fields);
  record.set("ActivityOnlyStruct", identity({}, instance));
  return record;
}

class ActivityDataTest : public testing::Test {
 protected:
  void sendHeads(const Value::Items& heads) {
    activities.CS_NEW_ACTIVITY_HEAD_ARRAY_NTF(Value::record({{"ActivityHeadArray", Value::list(heads)}}));
  }

  test::RecordingLog log;
  ActivityData activities{log};
};

TEST_F(ActivityDataTest, ListsTheHighestIdFirst) {
  const std::pair<Value::Items, std::string> cases[] = {
      {{head(5, "a"), head(9, "b"), head(7, "c"), head(9, "d")}, "bdca"},
      {{head("9", "a"), head("10", "b")}, "ba"},
      {{head(INT64_MAX - 1, "a"), head(INT64_MAX, "b")}, "ba"},
      {{head({}, "a"), {}, "junk", head(-1, "b")}, "ba"},
      {{}, ""}};
  for (const auto& [heads, order] : cases) {
    sendHeads(heads);
    std::string listed;
    for (const Value& each : *activities.getActivityInfo()) {
      listed += describe(each["ActivityOnlyStruct"]["ActivityGenerateID"]);
    }
    EXPECT_EQ(listed, order);
  }
}

TEST_F(ActivityDataTest, KeepsManyEqualIdsInTheirOrderOfArrival) {
  Value::Items heads;
  for (int instance = 1; instance <= 40; ++instance) heads.push_back(head(1, instance));
  sendHeads(heads);
  EXPECT_EQ(*activities.getActivityInfo(), heads);
}

TEST_F(ActivityDataTest, GivesABodyToTheFirstHeadOfItsInstance) {
  const Value first = head(9, 100);
  const Value twin = head(5, 100);
  const Value nameless = head(7, {});
  sendHeads({twin, nameless, first});
  const Value record = addressedTo(100, R"({"ActivityBodyStruct": {"Title": "spring"}})");
  for (const Value& each : {record, addressedTo(101, "{}"), json(R"({"ActivityBodyStruct": {}})"), Value()}) {
    activities.CS_NEW_ACTIVITY_BODY_NTF(each);
  }
  EXPECT_EQ(activities.getItemInfo(100), first);
  EXPECT_EQ(first["ActivityBodyStruct"], record["ActivityBodyStruct"]);
  EXPECT_EQ(twin["ActivityBodyStruct"], Value());
  EXPECT_EQ(nameless["ActivityBodyStruct"], Value());

  activities.CS_NEW_ACTIVITY_BODY_NTF(addressedTo(100, "{}"));
  EXPECT_EQ(describe(first["ActivityBodyStruct"]), "{}");
}

TEST_F(ActivityDataTest, WritesProgressIntoTheStatesThatAReaderHolds) {
  const Value held = head(1, 100);
  sendHeads({held});
  activities.CS_NEW_ACTIVITY_BODY_NTF(addressedTo(100, R"({"ActivityBodyStruct": {"ProgressBodyStruct": {
      "ProgressStateArray": [{"ProgressId": 1, "CurrentValue": 1},
                             {"ProgressId": 2, "CurrentValue": 1, "StateValue": 1, "Title": "kept"},
                             {"ProgressId": 4, "ConditionValue": 1}]}}})"));
  const Value states = held["ActivityBodyStruct"]["ProgressBodyStruct"]["ProgressStateArray"];
  const Value heldStates = Value::list(states.items());

  activities.CS_NEW_ACTIVITY_PROGRESS_NTF(
      addressedTo(100, R"({"RedPointFlag": 1, "ProgressStateStructArray": [
      {"ProgressId": 3, "CurrentValue": 3}, null, {"ProgressId": 4, "StateValue": 2},
      {"ProgressId": 2, "CurrentValue": 5, "ConditionValue": 10, "Title": "ignored"},
      {"ProgressId": 2, "CurrentValue": 6}]})"));
  EXPECT_EQ(describe(heldStates), describe(json(R"([{"ProgressId": 1, "CurrentValue": 1},
      {"ProgressId": 2, "CurrentValue": 5, "ConditionValue": 10, "Title": "kept"},
      {"ProgressId": 4, "StateValue": 2}])")));
  EXPECT_EQ(states.items(), heldStates.items());
  EXPECT_EQ(held["ActivityRedPoint"], 1);

  activities.CS_NEW_ACTIVITY_PROGRESS_NTF(addressedTo(100, "{}"));
  EXPECT_EQ(held["ActivityRedPoint"], Value());
}

TEST_F(ActivityDataTest, TakesTheRedPointOnlyOnceThereIsABody) {
  const Value held = head(1, 100);
  const Value progress =
      addressedTo(100, R"({"RedPointFlag": 1, "ProgressStateStructArray": [{"ProgressId": 1}]})");
  sendHeads({held});
  activities.CS_NEW_ACTIVITY_PROGRESS_NTF(progress);
  EXPECT_EQ(held["ActivityRedPoint"], Value());
  EXPECT_EQ(log.lines, Lines{});

  const std::pair<const char*, const char*> bodies[] = {
      {"{}", "{}"},
      {R"({"ActivityBodyStruct": {"ProgressBodyStruct": {}}})",
       "{ProgressBodyStruct: {ProgressStateArray: []}}"}};
  for (const auto& [sent, afterwards] : bodies) {
    held.set("ActivityRedPoint", 0);
    activities.CS_NEW_ACTIVITY_BODY_NTF(addressedTo(100, sent));
    activities.CS_NEW_ACTIVITY_PROGRESS_NTF(progress);
    EXPECT_EQ(held["ActivityRedPoint"], 1);
    EXPECT_EQ(describe(held["ActivityBodyStruct"]), afterwards);
  }
  EXPECT_EQ(log.lines, Lines(2, "ActivityData:CS_NEW_ACTIVITY_PROGRESS_NTF"));
}

TEST_F(ActivityDataTest, LeavesAReaderTheOldListAfterAReplacementOrALogout) {
  sendHeads({head(1, 100)});
  const RecordList replaced = activities.getActivityInfo();
  sendHeads({head(1, 200), head(2, 300)});
  EXPECT_EQ(activities.getItemInfo(100), Value());
  const RecordList cleared = activities.getActivityInfo();
  activities.clear();
  EXPECT_EQ(activities.getItemInfo(200), Value());
  EXPECT_EQ(replaced->size(), 1U);
  EXPECT_EQ(cleared->size(), 2U);
}

}  // namespace
}  // namespace app::data
