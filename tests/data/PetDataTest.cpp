/*
 * Checks how the pet module turns notifications into the state that other code reads from it. A
 * test sends records through the session and then looks at the module's public fields. Skill lists
 * gather page by page in an accumulator, which becomes the shown list once it is complete, while
 * bag pages take effect as they come. What one notification leaves behind is the starting point of
 * the next. The last tests also log out, one of them from inside an event, and expect cleared
 * fields but untouched older records.
 */
#include "app/data/PetData.h"
#include "tests/data/Session.h"

namespace app::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// The accumulator as it is after a list completes and after a logout. The 9999 stands until a page
// 0 brings its own total, and last_merge_page is absent until a page has been merged.
constexpr const char* kFreshAccumulator =
    "{PetSkillList: [], TotalCount: 9999, merge_count: 0, merge_page_num: 0}";

// CurCount is taken from the ids, so it fits the entries. Cases that need a false count write
// their JSON by hand.
Value page(int number, int total, std::initializer_list<int> ids) {
  const Value skills = Value::list();
  for (const int id : ids) skills.append(Value::record({{"Id", id}}));
  return Value::record(
      {{"CurPage", number}, {"TotalCount", total}, {"CurCount", skills.size()}, {"PetSkillList", skills}});
}

struct PetDataTest : Session {
  // Reads the completed list, not the accumulator, in list order. An entry without the field shows
  // as "nothing".
  std::string learned(std::string_view field = "Id") const {
    return column(skills.skill_list_ntf["PetSkillList"].items(), field);
  }

  // The tests go on reading through these references after a logout, so a logout has to reset the
  // module's fields and not replace the module.
  data::PetData& pets = *center.getPetData();
  data::PetData::SkillRecords& skills = pets.pet_skill_ntfs;
};

TEST_F(PetDataTest, ShowsAPagedListOnlyOnceItIsComplete) {
  const std::tuple<std::string, Value&, Value&> lists[] = {
      {"CS_PET_SKILL_LIST_NTF", skills.skill_list_ntf, skills.tmp_skill_list_ntf},
      {"CS_PET_SKILL_CFG_NTF", skills.skill_cfg_ntf, skills.tmp_skill_cfg_ntf},
      {"CS_PET_SKILL_LEVEL_CFG_NTF", skills.skill_level_cfg_ntf, skills.tmp_skill_level_cfg_ntf}};
  // Page 0 goes to the three lists before one of them is finished, so that pages landing in a
  // shared accumulator would show up.
  for (const auto& [name, complete, accumulator] : lists) send(name, page(0, 3, {1, 2}));
  for (const auto& [name, complete, accumulator] : lists) {
    EXPECT_EQ(describe(complete), "{}") << name;
    // Keeps hold of the accumulator before the last page, to check that this record becomes the
    // shown list and a fresh one takes its place. The last page brings merge_count to 2 + 1 = 3,
    // the total.
    const Value gathered = accumulator;
    send(name, page(1, 3, {3}));
    EXPECT_EQ(complete, gathered) << name;
    EXPECT_EQ(describe(complete),
              "{PetSkillList: [{Id: 1}, {Id: 2}, {Id: 3}], TotalCount: 3, last_merge_page: 1, merge_count: "
              "3, merge_page_num: 2}");
    EXPECT_EQ(describe(accumulator), kFreshAccumulator) << name;
    EXPECT_EQ(log.lines.back(), "PetData:" + name);
  }
}

TEST_F(PetDataTest, CompletesOddSeries) {
  // The merged CurCounts are compared with the total of the page just received, while the
  // TotalCount that is kept comes from page 0. So 1 + 1 completes when page 1 says 2, yet 9 stays
  // on record. Entries stand in order of arrival. A first page 0 joins pages that came earlier,
  // but a second one starts over; the 9999 case shows that TotalCount alone cannot tell the two
  // apart.
  const struct {
    const char* what;
    Value::Items pages;
    const char* ids;
    int totalCount;
  } cases[] = {
      {"an empty list", {page(0, 0, {})}, "", 0},
      {"no page 0", {page(1, 2, {1, 2})}, "1 2", 9999},
      {"page 0 last", {page(1, 3, {3}), page(0, 3, {1, 2})}, "3 1 2", 3},
      {"a total that shrinks", {page(0, 9, {1}), page(1, 2, {2})}, "1 2", 9},
      {"a count beyond the entries",
       {json(R"({"CurPage": 0, "TotalCount": 4, "CurCount": 4, "PetSkillList": [{"Id": 1}]})")},
       "1",
       4},
      {"counts whose sum overflows",
       {page(0, 9, {5}), json(R"({"CurPage": 1, "TotalCount": 9, "CurCount": 1e30})")},
       "5",
       9},
      {"a series broken off",
       {page(0, 9, {7}), page(1, 9, {8}), page(0, 3, {1, 2}), page(1, 3, {3})},
       "1 2 3",
       3},
      {"one broken off after a late page 0", {page(1, 9, {8}), page(0, 9, {7}), page(0, 1, {1})}, "1", 1},
      {"one broken off whose total was 9999", {page(0, 9999, {7}), page(0, 1, {1})}, "1", 1},
  };
  for (const auto& c : cases) {
    // The page with a CurCount of 1e30 has no PetSkillList, so it lifts the count past 9 and adds
    // no entry.
    for (const Value& sent : c.pages) send("CS_PET_SKILL_LIST_NTF", sent);
    EXPECT_EQ(learned(), c.ids) << c.what;
    EXPECT_EQ(skills.skill_list_ntf["TotalCount"], c.totalCount) << c.what;
    EXPECT_EQ(describe(skills.tmp_skill_list_ntf), kFreshAccumulator) << c.what;
  }
}

TEST_F(PetDataTest, AnAccumulatorHoldsOnlyItsFiveFields) {
  // A page also carries CurPage and CurCount, which must not be copied into the accumulator.
  send("CS_PET_SKILL_LIST_NTF", page(0, 3, {1}));
  std::vector<std::string> names;
  for (const auto& [name, value] : skills.tmp_skill_list_ntf.fields()) names.push_back(name);
  EXPECT_THAT(names, testing::UnorderedElementsAre("merge_page_num", "merge_count", "TotalCount",
                                                   "PetSkillList", "last_merge_page"));

  // A second page 0 drops the unfinished series, so Id 1 never reaches the shown list.
  send("CS_PET_SKILL_LIST_NTF", page(0, 1, {2}));
  EXPECT_EQ(learned(), "2");
}

TEST_F(PetDataTest, AppliesSkillChangesToTheCompleteList) {
  // With no list shown yet, a change creates one and counts its entry.
  sendJson("CS_PET_SKILL_CHANGE_NTF", R"({"PetSkill": {"Id": 9}})");
  EXPECT_EQ(describe(skills.skill_list_ntf), "{CurCount: 1, PetSkillList: [{Id: 9}]}");

  // Three of three completes at once and replaces the list with Id 9. One of two stays in the
  // accumulator, to show that changes do not reach it.
  send("CS_PET_SKILL_LIST_NTF", page(0, 3, {1, 2, 2}));
  send("CS_PET_SKILL_LIST_NTF", page(0, 2, {2}));
  // Id 2 occurs twice; the change replaces the first and leaves the duplicate. CurCount stays
  // absent, as nothing was added.
  sendJson("CS_PET_SKILL_CHANGE_NTF", R"({"PetSkill": {"Id": 2, "Level": 5}})");
  EXPECT_EQ(learned("Level"), "nothing 5 nothing");
  EXPECT_EQ(skills.skill_list_ntf["CurCount"], Value());

  // An unknown Id is appended. The missing CurCount counts as 0 and becomes 1, although the list
  // now has four entries.
  sendJson("CS_PET_SKILL_CHANGE_NTF", R"({"PetSkill": {"Id": 4}})");
  sendJson("CS_PET_SKILL_CHANGE_NTF", "{}");
  EXPECT_EQ(learned(), "1 2 2 4");
  EXPECT_EQ(skills.skill_list_ntf["CurCount"], 1);
  EXPECT_EQ(describe(skills.tmp_skill_list_ntf["PetSkillList"]), "[{Id: 2}]");
}

TEST_F(PetDataTest, FillsTheBagPageByPage) {
  const auto& bag = pets.backpack;
  sendJson("CS_PET_LIST_NTF", R"({"CurPage": 0, "CurCount": 2, "PetList": [{"PetID": 1}, {"PetID": 2}]})");
  sendJson("CS_PET_LIST_NTF",
           R"({"CurPage": 1, "CurCount": 1, "PetList": [{"PetID": 3}], "UnlockCount": 5})");
  // CurCount limits what is read from PetList, so PetID 9 is ignored, yet the bag fields apply and
  // 20 replaces the UnlockCount of 5.
  sendJson("CS_PET_LIST_NTF", R"({"CurPage": 2, "CurCount": 0, "PetList": [{"PetID": 9}],
      "UnlockCount": 20, "BagLevel": 2, "BagCostType": 8, "BagCostValue": 60, "BagNextNu": 25})");
  const Value change = sendJson("CS_PET_CHANGE_NTF", R"({"PetInfo": {"PetID": 2}})");
  EXPECT_EQ(std::tie(bag.size, bag.level, bag.next_level_cost_type, bag.next_price, bag.next_level_size),
            std::tuple(20, 2, 8, 60, 25));
  EXPECT_THAT(*pets.cs_pet_list_ntfs, ElementsAre(Key(0), Key(1), Key(2)));
  EXPECT_EQ(bag.pets->at(2), change["PetInfo"]);

  // Page 0 starts the bag over in a new map. Emptying the old map in place would take pets 1, 2
  // and 3 from whoever still holds it.
  const auto before = bag.pets;
  sendJson("CS_PET_LIST_NTF", R"({"CurPage": 0, "CurCount": 1, "PetList": [{"PetID": 4}]})");
  EXPECT_THAT(*before, ElementsAre(Key(1), Key(2), Key(3)));
  EXPECT_THAT(*bag.pets, ElementsAre(Key(4)));
  EXPECT_THAT(*pets.cs_pet_list_ntfs, ElementsAre(Key(0)));
}

TEST_F(PetDataTest, EquipsTheFirstPetOfACountedColumn) {
  // The first record equips 7. The other two, with a count of 0 or without an array, must leave
  // that 7 alone, so the order matters.
  for (const char* record : {R"({"Count": 2, "PetColumnArry": [{"PetID": 7}, {"PetID": 9}]})",
                             R"({"Count": 0, "PetColumnArry": [{"PetID": 9}]})", R"({"Count": 1})"}) {
    sendJson("CS_PET_COLUMN_NTF", record);
    EXPECT_EQ(pets.equipt_pet_id, 7) << record;
  }
}

TEST_F(PetDataTest, KeepsWholeRecordsUntilLogout) {
  const std::tuple<std::string, Value&, const char*> cases[] = {
      {"CS_PET_EXTRACTION_NTF", pets.pet_extraction_ntf, "{}"},
      {"CS_PET_CHANGE_NTF", pets.cs_pet_change_ntf, "{}"},
      {"CS_PET_COLUMN_NTF", pets.cs_pet_column_ntf, "{}"},
      {"CS_PET_CLOUMN_CONFIG_NTF", pets.cs_pet_cloumn_config_ntf, "{}"},
      {"CS_FRUIT_INFO_NTF", pets.cs_fruit_info_ntf, "{Attack: 0, Level: 0, NextAttack: 0, NextCost: 0}"},
      {"CS_PET_SKILL_GRID_LIST_NTF", skills.grid_list_ntf, "{}"},
      {"CS_PET_SKILL_CHANGE_NTF", skills.skill_change_ntf, "{}"},
      {"CS_PET_SKILL_GRID_NTF", skills.skill_grid_ntf, "{}"},
      {"CS_PET_SKILL_GRID_CFG_NTF", skills.skill_grid_cfg_ntf, "{}"}};
  for (const auto& [name, field, atStart] : cases) {
    const Value record = sendJson(name, R"({"n": 1})");
    EXPECT_EQ(field, record) << name;
    EXPECT_EQ(logged("PetData:" + name), name.starts_with("CS_PET_SKILL")) << name;
    logOut();
    EXPECT_EQ(describe(field), atStart) << name;
  }
  // Nine notifications and nine logouts raise this one event, which belongs to
  // CS_PET_SKILL_GRID_LIST_NTF.
  EXPECT_THAT(takeOutput(), ElementsAre("event on_week_free_skill_change"));
}

TEST_F(PetDataTest, ALogoutFromItsEventLeavesItClearedAndOldRecordsWhole) {
  sendJson("CS_PET_LIST_NTF", R"({"CurPage": 0, "CurCount": 1, "PetList": [{"PetID": 1}], "BagLevel": 2})");
  sendJson("CS_PET_COLUMN_NTF", R"({"Count": 1, "PetColumnArry": [{"PetID": 1}]})");
  send("CS_PET_SKILL_LIST_NTF", page(0, 1, {1}));
  send("CS_PET_SKILL_LIST_NTF", page(0, 2, {2}));
  const auto oldPets = pets.backpack.pets;
  const Value oldAccumulator = skills.tmp_skill_list_ntf;
  // The listener reads the record, so it must be stored before the event. Nothing may be written
  // after the event, or it would outlive this logout.
  events.registerEvent("on_week_free_skill_change", this, [this](const Value&) {
    EXPECT_EQ(skills.grid_list_ntf["n"], 1);
    logOut();
  });

  sendJson("CS_PET_SKILL_GRID_LIST_NTF", R"({"n": 1})");
  EXPECT_EQ(pets.equipt_pet_id, -1);
  EXPECT_THAT(*pets.backpack.pets, IsEmpty());
  EXPECT_EQ(pets.backpack.level, std::nullopt);
  EXPECT_THAT(*pets.cs_pet_list_ntfs, IsEmpty());
  EXPECT_EQ(describe(skills.skill_list_ntf), "{}");
  EXPECT_EQ(describe(skills.tmp_skill_list_ntf), kFreshAccumulator);
  // The logout puts new objects in place instead of emptying the old ones, so handles taken
  // earlier keep their content.
  EXPECT_THAT(*oldPets, ElementsAre(Key(1)));
  EXPECT_EQ(oldAccumulator["merge_count"], 1);
}

}  // namespace
}  // namespace app::test
