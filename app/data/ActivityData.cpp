/*
 * Keeps the activity list in step with three messages. The head message rebuilds the list, the
 * body message adds a body to the head with the same generated id, and the progress message
 * updates the states within that body, so they build on each other in that order. The last two
 * find their head through getItemInfo.
 */
#include "app/data/ActivityData.h"

#include <algorithm>

namespace app::data {
namespace {

Value generateIdOf(const Value& record) { return record["ActivityOnlyStruct"]["ActivityGenerateID"]; }

std::optional<std::int64_t> activityIdOf(const Value& head) {
  return head["ActivityOnlyStruct"]["ActivityId"].roundedDown();
}

}  // namespace

void ActivityData::CS_NEW_ACTIVITY_HEAD_ARRAY_NTF(const Value& record) {
  std::vector<Value> heads = record["ActivityHeadArray"].items();
  std::erase_if(heads, [](const Value& head) { return !head.isRecord(); });
  // A head without an id sorts last, because an empty optional is less than any number; equal ids
  // keep the order in which they were sent.
  std::stable_sort(heads.begin(), heads.end(),
                   [](const Value& a, const Value& b) { return activityIdOf(a) > activityIdOf(b); });
  activityInfo = newRecordList(std::move(heads));
}

void ActivityData::CS_NEW_ACTIVITY_BODY_NTF(const Value& record) {
  getItemInfo(generateIdOf(record)).set("ActivityBodyStruct", record["ActivityBodyStruct"].orEmptyRecord());
}

void ActivityData::CS_NEW_ACTIVITY_PROGRESS_NTF(const Value& record) {
  const Value head = getItemInfo(generateIdOf(record));
  if (!head["ActivityBodyStruct"].isRecord()) return;
  log_.print("ActivityData:CS_NEW_ACTIVITY_PROGRESS_NTF");
  head.set("ActivityRedPoint", record["RedPointFlag"]);

  std::map<std::int64_t, Value> firstSent;
  for (const Value& state : record["ProgressStateStructArray"].items()) {
    // emplace ignores an id it already holds, so the first of several states with one ProgressId
    // wins.
    if (const auto id = state["ProgressId"].integer()) firstSent.emplace(*id, state);
  }
  const Value progress = head["ActivityBodyStruct"]["ProgressBodyStruct"];
  if (!progress["ProgressStateArray"].isList()) progress.set("ProgressStateArray", Value::list());
  for (const Value& state : progress["ProgressStateArray"].items()) {
    const auto id = state["ProgressId"].integer();
    if (!id || !firstSent.contains(*id)) continue;
    for (const char* field : {"CurrentValue", "ConditionValue", "ProgressId", "StateValue"}) {
      state.set(field, firstSent[*id][field]);
    }
  }
}

Value ActivityData::getItemInfo(const Value& generateID) const {
  // Without this test a missing id could match a head that has none.
  if (generateID.isNothing()) return {};
  for (const Value& head : *activityInfo) {
    if (generateIdOf(head) == generateID) return head;
  }
  return {};
}

}  // namespace app::data
