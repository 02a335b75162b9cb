/*
 * Keeps the latest pet and skill records from the server, ready for other components to read. Bag
 * pages go straight into maps that page 0 starts afresh, so a half-received bag is already
 * visible. The three paged skill lists instead pass through takePage, which merges each page into
 * an accumulator and publishes it only once the counts add up. Single pet and skill changes then
 * patch the stored data, and reset returns it all to the empty state.
 */
#include "app/data/PetData.h"

#include <utility>

#include "app/value/Saturating.h"

namespace app::data {
namespace {

void increase(const Value& record, std::string_view field, std::int64_t by) {
  record.set(field, saturatingAdd(record[field].count(), by));
}

// With a TotalCount of 30, pages whose CurCount is 20 and 10 bring the sum to 20, which is too
// few, and then to 30, which publishes the list. Until then readers see the previous complete
// list.
void takePage(Value& complete, Value& accumulator, bool& holdsFirstPage, const Value& page) {
  if (page["CurPage"].integer() == 0) {
    // A second page 0 begins a new series: the one before it never finished.
    if (holdsFirstPage) PetData::initPagesNTF(accumulator);
    holdsFirstPage = true;
  }
  if (!PetData::mergePagesNTF(complete, accumulator, page)) return;
  holdsFirstPage = false;
  // The accumulator must become a new record before initPagesNTF runs. Otherwise both names would
  // share one record, and the list just published would be emptied.
  complete = std::exchange(accumulator, Value::record());
  PetData::initPagesNTF(accumulator);
}

}  // namespace

PetData::PetData(platform::EventManager& events, platform::Log& log) : events_(events), log_(log) { init(); }

// Maps and records are replaced, not emptied, so whoever still holds an old one keeps its contents
// and must fetch the new one.
void PetData::reset() {
  backpack = {};
  equipt_pet_id = -1;
  cs_pet_list_ntfs = newRecordMap();
  cs_pet_change_ntf = Value::record();
  cs_pet_column_ntf = Value::record();
  cs_fruit_info_ntf = Value::record({{"NextAttack", 0}, {"Attack", 0}, {"NextCost", 0}, {"Level", 0}});
  cs_pet_cloumn_config_ntf = Value::record();
  pet_extraction_ntf = Value::record();
  level_configs = newRecordMap();
  pet_skill_ntfs = {};
  initPagesNTF(pet_skill_ntfs.tmp_skill_list_ntf);
  initPagesNTF(pet_skill_ntfs.tmp_skill_cfg_ntf);
  initPagesNTF(pet_skill_ntfs.tmp_skill_level_cfg_ntf);
  // Must go together with the accumulators: a flag left over would claim a page 0 that they no
  // longer hold.
  holdsFirstPage_ = {};
}

void PetData::initPagesNTF(const Value& record) {
  record.set("merge_page_num", 0);
  record.set("merge_count", 0);
  // Stands only until page 0 brings the real total. The completion test uses the page's own total,
  // not this one.
  record.set("TotalCount", 9999);
  record.set("PetSkillList", Value::list());
  record.set("last_merge_page", {});
}

bool PetData::mergePagesNTF(const Value& /*complete*/, const Value& accumulator, const Value& page) {
  const std::int64_t total = page["TotalCount"].count();
  if (page["CurPage"].integer() == 0) accumulator.set("TotalCount", total);
  const Value skills = accumulator["PetSkillList"];
  for (const Value& skill : page["PetSkillList"].items()) {
    if (skill.isRecord()) skills.append(skill);
  }
  increase(accumulator, "merge_page_num", 1);
  // Progress follows the announced CurCount, not the skills appended, so an item skipped above
  // does not hold up completion. A page with TotalCount 0 completes at once.
  increase(accumulator, "merge_count", page["CurCount"].count());
  accumulator.set("last_merge_page", page["CurPage"]);

  return accumulator["merge_count"].count() >= total;
}

void PetData::CS_PET_SKILL_LIST_NTF(const Value& record) {
  log_.print("PetData:CS_PET_SKILL_LIST_NTF");
  takePage(pet_skill_ntfs.skill_list_ntf, pet_skill_ntfs.tmp_skill_list_ntf, holdsFirstPage_.skill_list,
           record);
}

// Each paged list has its own accumulator and flag, so pages of different lists may arrive
// interleaved.
void PetData::CS_PET_SKILL_CFG_NTF(const Value& record) {
  log_.print("PetData:CS_PET_SKILL_CFG_NTF");
  takePage(pet_skill_ntfs.skill_cfg_ntf, pet_skill_ntfs.tmp_skill_cfg_ntf, holdsFirstPage_.skill_cfg, record);
}

void PetData::CS_PET_SKILL_LEVEL_CFG_NTF(const Value& record) {
  log_.print("PetData:CS_PET_SKILL_LEVEL_CFG_NTF");
  takePage(pet_skill_ntfs.skill_level_cfg_ntf, pet_skill_ntfs.tmp_skill_level_cfg_ntf,
           holdsFirstPage_.skill_level_cfg, record);
}

void PetData::CS_PET_SKILL_GRID_LIST_NTF(const Value& record) {
  log_.print("PetData:CS_PET_SKILL_GRID_LIST_NTF");
  pet_skill_ntfs.grid_list_ntf = record;
  events_.dispatchEvent("on_week_free_skill_change", {});
}

// Patches the complete list, not its accumulator, so a series finishing later replaces this change
// with its own entry.
void PetData::CS_PET_SKILL_CHANGE_NTF(const Value& record) {
  log_.print("PetData:CS_PET_SKILL_CHANGE_NTF");
  pet_skill_ntfs.skill_change_ntf = record;
  const Value skill = record["PetSkill"];
  if (skill["Id"].isNothing()) return;

  const Value learned = pet_skill_ntfs.skill_list_ntf;
  // Before the first complete list the record is empty, so the list is created here for the append
  // below.
  if (!learned["PetSkillList"].isList()) learned.set("PetSkillList", Value::list());
  const Value skills = learned["PetSkillList"];
  for (std::int64_t place = 1; place <= skills.size(); ++place) {
    if (skills.at(place)["Id"] == skill["Id"]) {
      skills.setAt(place, skill);
      return;
    }
  }
  skills.append(skill);
  increase(learned, "CurCount", 1);
}

void PetData::CS_PET_SKILL_GRID_NTF(const Value& record) {
  log_.print("PetData:CS_PET_SKILL_GRID_NTF");
  pet_skill_ntfs.skill_grid_ntf = record;
}

void PetData::CS_PET_SKILL_GRID_CFG_NTF(const Value& record) {
  log_.print("PetData:CS_PET_SKILL_GRID_CFG_NTF");
  pet_skill_ntfs.skill_grid_cfg_ntf = record;
}

void PetData::CS_PET_LIST_NTF(const Value& record) {
  if (record["CurPage"].integer() == 0) {
    cs_pet_list_ntfs = newRecordMap();
    backpack.pets = newRecordMap();
  }
  // Taken from each page, even one without pets, so the last page received decides.
  backpack.size = record["UnlockCount"].roundedDown();
  backpack.level = record["BagLevel"].roundedDown();
  backpack.next_level_cost_type = record["BagCostType"].integer();
  backpack.next_price = record["BagCostValue"].roundedDown();
  backpack.next_level_size = record["BagNextNu"].roundedDown();
  storeUnder(*cs_pet_list_ntfs, record["CurPage"], record);
  if (record["CurCount"].count() == 0) return;
  for (const Value& pet : record["PetList"].items()) storeUnder(*backpack.pets, pet["PetID"], pet);
}

void PetData::CS_PET_CHANGE_NTF(const Value& record) {
  cs_pet_change_ntf = record;
  storeUnder(*backpack.pets, record["PetInfo"]["PetID"], record["PetInfo"]);
}

void PetData::CS_PET_COLUMN_NTF(const Value& record) {
  cs_pet_column_ntf = record;
  if (record["Count"].count() == 0) return;
  // Only the first column entry counts, as places start at 1. Without an integer PetID the
  // previous id stays.
  equipt_pet_id = record["PetColumnArry"].at(1)["PetID"].integer().value_or(equipt_pet_id);
}

}  // namespace app::data
