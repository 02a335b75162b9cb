/// The player's pets and their skills. Other components read its fields directly.
#pragma once

#include <cstdint>
#include <optional>

#include "app/data/PersistentBase.h"
#include "app/data/Shared.h"
#include "app/platform/Events.h"
#include "app/platform/Log.h"

namespace app::data {

class PetData : public PersistentBase {
 public:
  struct Backpack {
    RecordMap pets = newRecordMap();  ///< By `PetID`.
    std::optional<std::int64_t> size;
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> next_level_cost_type;
    std::optional<std::int64_t> next_price;
    std::optional<std::int64_t> next_level_size;
  };

  /// Three lists arrive in pages. Each gathers in its `tmp_` accumulator, which takes the complete list's
  /// place when the last page is in.
  struct SkillRecords {
    Value skill_list_ntf = Value::record();
    Value tmp_skill_list_ntf = Value::record();
    Value skill_cfg_ntf = Value::record();
    Value tmp_skill_cfg_ntf = Value::record();
    Value skill_level_cfg_ntf = Value::record();
    Value tmp_skill_level_cfg_ntf = Value::record();
    Value grid_list_ntf = Value::record();
    Value skill_change_ntf = Value::record();
    Value skill_grid_ntf = Value::record();
    Value skill_grid_cfg_ntf = Value::record();
  };

  PetData(platform::EventManager& events, platform::Log& log);
  void init() { reset(); }
  void clear() override { reset(); }
  void reset();

  void CS_PET_EXTRACTION_NTF(const Value& record) { pet_extraction_ntf = record; }
  void CS_PET_SKILL_LIST_NTF(const Value& record);
  void CS_PET_SKILL_GRID_LIST_NTF(const Value& record);
  void CS_PET_SKILL_CHANGE_NTF(const Value& record);
  void CS_PET_SKILL_GRID_NTF(const Value& record);
  void CS_PET_SKILL_CFG_NTF(const Value& record);
  void CS_PET_SKILL_LEVEL_CFG_NTF(const Value& record);
  void CS_PET_SKILL_GRID_CFG_NTF(const Value& record);
  void CS_PET_LIST_NTF(const Value& record);
  void CS_PET_CHANGE_NTF(const Value& record);
  void CS_PET_COLUMN_NTF(const Value& record);
  void CS_FRUIT_INFO_NTF(const Value& record) { cs_fruit_info_ntf = record; }
  void CS_PET_CLOUMN_CONFIG_NTF(const Value& record) { cs_pet_cloumn_config_ntf = record; }

  Value getPetExtractionNTFData() const { return pet_extraction_ntf; }

  /// Merges a page into the accumulator, and changes nothing else. True when the list is complete.
  static bool mergePagesNTF(const Value& complete, const Value& accumulator, const Value& page);
  /// Makes the record a fresh accumulator.
  static void initPagesNTF(const Value& record);

  Backpack backpack;
  std::int64_t equipt_pet_id = -1;
  RecordMap cs_pet_list_ntfs;  ///< The bag's pages since the last page 0.
  Value cs_pet_change_ntf;
  Value cs_pet_column_ntf;
  Value cs_fruit_info_ntf;
  Value cs_pet_cloumn_config_ntf;
  Value pet_extraction_ntf;
  RecordMap level_configs;  ///< A slot for other components, which this module only empties.
  SkillRecords pet_skill_ntfs;

 private:
  /// Whether each accumulator holds a page 0 of the series under way.
  struct FirstPages {
    bool skill_list = false;
    bool skill_cfg = false;
    bool skill_level_cfg = false;
  };

  platform::EventManager& events_;
  platform::Log& log_;
  FirstPages holdsFirstPage_;
};

}  // namespace app::data
