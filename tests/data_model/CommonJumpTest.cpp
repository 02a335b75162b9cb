/*
 * Checks how a jump entry reads its fields from a loosely typed record, and how a total model
 * lists such entries. The tests build records by hand or from JSON text and compare what the
 * getters return. Where time matters, a clock made with a chosen second is passed in, so the
 * results do not depend on when the tests run.
 */
#include <gtest/gtest.h>

#include "app/data_model/CommonJump/CommonJumpTotalCfgDataModel.h"
#include "tests/support/TestPlatform.h"

namespace app::data_model {
namespace {

using test::json;
using Entry = CommonJumpCfgDataModel;

Entry between(const Value& begin, const Value& end) {
  return Entry(Value::record({{"begin_time", begin}, {"end_time", end}}));
}

TEST(CommonJump, ReadsEachFieldOrItsDefault) {
  const auto fieldsOf = [](const Entry& entry) {
    return Value::Items{
        entry.getId(),       entry.getFunction_type(), entry.getTitle(),      entry.getBegin_time(),
        entry.getEnd_time(), entry.getJumpId(),        entry.getActivityId(), entry.getUrl()};
  };
  EXPECT_EQ(fieldsOf(Entry(json(R"({"id": 0, "function_type": 2, "title": "t", "begin_time": 4, "end_time": 5,
                                    "jump_id": "6", "activity_id": 7, "url": "u"})"))),
            (Value::Items{0, 2, "t", 4, 5, "6", 7, "u"}));
  EXPECT_EQ(fieldsOf(*Entry::getEmptyDataModel()), (Value::Items{-1, -1, "", 0, 0, -1, -1, ""}));
}

TEST(CommonJump, IsOpenFromItsBeginToItsEndInclusive) {
  const desktop::DesktopClock clock(100);
  // At second 100 both ends count as open: 100 to 200 has just begun and 50 to 100 is in its last
  // second. An entry that ends before it begins is locked and finished at once, and null times
  // count as long past.
  const std::tuple<Value, Value, std::string> cases[] = {
      {101, 200, "locked"},  {100, 200, "open"},          {50, 100, "open"},    {50, 99, "finished"},
      {"99", "101", "open"}, {150, 50, "lockedfinished"}, {{}, {}, "finished"}, {INT64_MIN, 1e300, "open"}};
  for (const auto& [begin, end, expected] : cases) {
    const Entry entry = between(begin, end);
    std::string state = entry.isLock(clock) ? "locked" : "";
    state += entry.isOpen(clock) ? "open" : "";
    state += entry.isFinish(clock) ? "finished" : "";
    EXPECT_EQ(state, expected) << describe(begin) << " to " << describe(end);
  }
}

TEST(CommonJump, LeadsToAWebPageUnlessItsJumpIdReadsAsANumber) {
  const auto isWebPage = [](const Value& id) { return Entry(Value::record({{"jump_id", id}})).isJumpH5(); };
  // Blanks around the number, a sign, an exponent and hexadecimal are accepted; null and false
  // count as numbers too, while true does not.
  for (const Value& id : Value::Items{{}, false, 0, 1.5, "12", " 12\t", "+1.5e3", ".5", "0x1F"}) {
    EXPECT_FALSE(isWebPage(id)) << describe(id);
  }
  for (const Value& id :
       Value::Items{"", " ", "shop", "12a", "1 2", "1e", "0x", "inf", "nan", true, Value::list()}) {
    EXPECT_TRUE(isWebPage(id)) << describe(id);
  }
}

TEST(CommonJump, ShowsItsDatesInTheDevicesZone) {
  // 2027-08-14 20:00 and 2027-12-05 02:00 UTC.
  const Entry entry = between(1'818'273'600, 1'827'972'000);
  // POSIX zone names count westwards, so CST-8 is eight hours ahead of UTC and moves the first
  // date to 04:00 on 15 August, while EST5 is five behind and moves the second to 21:00 on 4
  // December.
  const std::pair<const char*, const char*> cases[] = {{"CST-8", "时间：08月15日—12月05日"},
                                                       {"EST5", "时间：08月14日—12月04日"}};
  const desktop::DesktopClock clock(0);
  for (const auto& [name, text] : cases) {
    const test::TimeZone zone(name);
    EXPECT_EQ(entry.getOpenTimeFormatStr(clock), text);
  }
  EXPECT_EQ(between(INT64_MIN, INT64_MAX).getOpenTimeFormatStr(clock), "时间：00月00日—00月00日");
}

TEST(CommonJump, ListsEntriesInTheRecordsOrderUpToAGap) {
  // The null ends the list, so id 2 is not reached, whereas the junk text becomes an entry with
  // the default id -1.
  CommonJumpTotalCfgDataModel total(json(R"({"jump_cfg": [
      {"id": 3, "begin_time": 9}, "junk", {"id": 1, "begin_time": 5}, null, {"id": 2}]})"));
  const auto held = total.getCommonJumpCfgList();
  // Refilling must put a new list in place, since the one handed out before still has to hold its
  // three entries.
  total.initCommonJumpCfgDataModelList({});
  EXPECT_TRUE(total.getCommonJumpCfgList()->empty());

  Value::Items ids;
  for (const auto& entry : *held) ids.push_back(entry->getId());
  EXPECT_EQ(ids, (Value::Items{3, -1, 1}));
  total.setCommonJumpCfgList(held);
  EXPECT_EQ(total.getCommonJumpCfgList(), held);
}

}  // namespace
}  // namespace app::data_model
