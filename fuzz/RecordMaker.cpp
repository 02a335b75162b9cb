/*
 * Turns a fuzzer's bytes into values, with each decision paid for by one byte from the front. All
 * drawing goes through choose(), so the same bytes give the same record. make() follows the table
 * of shapes from a name down through its fields, and list() and anything() call back into it. Now
 * and then anything() puts a value of another kind in a field's place. Spent bytes or too great a
 * depth end the recursion with empty values.
 */
#include "fuzz/RecordMaker.h"

#include <limits>
#include <map>
#include <sstream>

#include "app/zint/zint_macro_auto.h"
#include "desktop/Json.h"

namespace fuzz {
namespace {

using app::Value;

// Bounds the stack, since anything() can put a shape inside itself and long inputs could otherwise
// nest very far. The deepest regular path, from CS_RANK_BASE_INFO_NTF through fattribute down to
// key, reaches depth 10, so a longer one may need a higher limit.
constexpr int kMaxDepth = 12;

/// The fields of each record, by the name of its notification or of the field that holds it. "a=b" is a field
/// `a` of the shape `b`.
const std::map<std::string, std::string> kShapes = {
    {"CS_ACCOUNT_ATTRIBUTE_NTF", "attribute"},
    {"attribute", "count value=attributeEntry[]"},
    {"attributeEntry", "type value=attributeValue"},
    {"attributeValue",
     "storescore[] lotteryticket weeklymatchticket lastweekcollectstarreward playstagecount "
     "sharecount towerdefencedata hasreward flag[]"},
    {"towerdefencedata", "towerereward"},
    {"towerereward", "currweekreward"},
    {"currweekreward", "key"},
    {"CS_LOGIN_CONFIG_NTF", "Count CSLoginConfigData[]"},
    {"CSLoginConfigData", "Key ValueInt"},
    {"CS_TEAM_STATUS_NTF", "TeamType"},
    {"CS_OPERA_ACTIVITY_INFO_NTF", "OperaActivityInfoList[]"},
    {"OperaActivityInfoList",
     "ActivityType Para1 Para2 Para3 Para4 Cyclestarttime Cycleendtime cyclestarttime cycleendtime"},
    {"CS_RED_POINT_NTF", "RedPointList[]"},
    {"RedPointList", "Type1 Type2 Id"},
    {"CS_KIWAVIP_NTF", "KiwaSuperVip Kiwavip"},
    {"CS_TIME_LIMIT_PACK_NTF", "BonusEndTime"},
    {"CS_LOTTERY_COUNT_NTF", "LetfCountNum"},
    {"CS_SHARE_SCENES_TYPE_NTF", "ScenesTypeArray[]"},
    {"ScenesTypeArray", "scenes type"},

    {"CS_MAIL_LIST_NTF", "mailType Count CSMailListInfo[]"},
    {"CSMailListInfo", "mailId mailFrom mailStatus accessoryType customData unknown retrievable"},
    {"MailUserData", "mailuserdataunion"},
    {"mailuserdataunion", "MailAccessoryElem[] MailClientDisplayData nickname portraiturl"},
    {"MailAccessoryElem", "AccessoryType AccessorySubType AccessoryId"},
    {"MailClientDisplayData", "nickname portraiturl"},
    {"mailCountAnswer", "CSMailTypeCountInfo[]"},
    {"CSMailTypeCountInfo", "mailType mailTypeNewCount mailTypeTotalCount"},

    {"CS_PET_SKILL_LIST_NTF", "CurPage TotalCount CurCount PetSkillList=PetSkill[]"},
    {"CS_PET_SKILL_CFG_NTF", "CurPage TotalCount CurCount PetSkillList=PetSkill[]"},
    {"CS_PET_SKILL_LEVEL_CFG_NTF", "CurPage TotalCount CurCount PetSkillList=PetSkill[]"},
    {"CS_PET_SKILL_CHANGE_NTF", "PetSkill"},
    {"PetSkill", "Id"},
    {"CS_PET_LIST_NTF",
     "CurPage CurCount PetList=PetInfo[] UnlockCount BagLevel BagCostType BagCostValue BagNextNu"},
    {"CS_PET_CHANGE_NTF", "PetInfo"},
    {"CS_PET_COLUMN_NTF", "Count PetColumnArry=PetInfo[]"},
    {"PetInfo", "PetID PetType"},
    {"CS_FRUIT_INFO_NTF", "NextAttack Attack NextCost Level"},

    {"CS_NEW_QUEST_INFO_LIST_NTF", "NewQuestInfoList=NewQuestInfo[]"},
    {"CS_NEW_QUEST_INFO_CHANGE_NTF", "NewQuestInfo"},
    {"NewQuestInfo", "QuestId QuestType"},
    {"CS_REWARD_POOL_NTF", "RewardSource RewardPoolId"},

    {"CS_RANK_BASE_INFO_NTF", "Size Baseinfo[]"},
    {"Baseinfo", "openid portrait snsstatusunit fattribute=attribute"},
    {"snsstatusunit", "sendticketcd"},
    {"sendticketcd", "cdtime"},
    {"CS_RANK_LIST_NTF", "RankType Page TotalPage Size RankScoredata[]"},
    {"CS_STAGE_GLOBALRANK_LIST_NTF", "Page Size RankScoredata[]"},
    {"RankScoredata", "openid nickname rank Score szOpenid"},
    {"CS_VIP_INFO_NTF", "UserVipInfoArray[]"},
    {"UserVipInfoArray", "openid vipInfo"},
    {"CS_NEW_RANK_REWARD_NTF", "RankType MedelType openid[]"},
    {"CS_WEEK_GLOBAL_RANK_NTF", "Type CurrentPage"},
    {"CS_ACTSTAGE_MONTHDATA_NTF", "ActStageData=ActStageInfo[]"},
    {"CS_ACTSTAGE_CLOSEREWARD_NTF", "ActStageCloseReward[]"},
    {"ActStageCloseReward", "RankId RewardId"},
    {"CS_ACT_STAGE_GET_ACT_STAGE_LIST_NTF", "ActStageInfo"},
    {"CS_ACT_STAGE_ACT_STAGE_CHANGED_NTF", "ActStageInfo"},
    {"ActStageInfo", "PassNum AvatarDress AvatarExtDress"},
    {"vantro.EliteStageGlobalRankNtf", "elite_stage_base_info[] all_page_num current_page"},
    {"elite_stage_base_info", "openId nick_name head_Url head_frame_id card_frame_id level update_time"},

    {"CS_CORVAK_CONFIG_NTF", "HeartFlag UnlockMapFlag WeekFlag WeekSecond"},
    {"CS_STAGE_UNLOCK_BIGMAP_NTF", "RemindTime UnlockType"},
    {"vantro.CorvakConfigNtf", "config[]"},
    {"config", "id open corvak_type circle_type fix_time date time_point content"},

    {"CS_NEW_ACTIVITY_HEAD_ARRAY_NTF", "ActivityHeadArray=CS_NEW_ACTIVITY_BODY_NTF[]"},
    {"CS_NEW_ACTIVITY_BODY_NTF", "ActivityOnlyStruct ActivityBodyStruct"},
    {"CS_NEW_ACTIVITY_PROGRESS_NTF",
     "ActivityOnlyStruct ProgressStateStructArray=ProgressStateArray[] RedPointFlag"},
    {"ActivityOnlyStruct", "ActivityId ActivityGenerateID"},
    {"ActivityBodyStruct", "ProgressBodyStruct"},
    {"ProgressBodyStruct", "ProgressStateArray[]"},
    {"ProgressStateArray", "ProgressId CurrentValue ConditionValue StateValue"},

    {"CS_PIECE_ACTIVITY_NTF", "PiecePlaceArray[] BeginTime EndTime realflag"},
    {"CS_PIECE_REWARD_NTF", "Count OnePieceReward[]"},
    {"OnePieceReward", "Reward1Icon Reward1Low Reward2High Reward3Rand1"},
    {"CS_SVR_STRONG_CHECK_NTF", "Result Type SvrSvnVersion"},
    {"CS_DEBUG_BOX_NTF", "Description"},
};

}  // namespace

// Takes one byte modulo `count`: a byte of 200 with a count of 7 gives 4. `count` must not be 0,
// and choices from 256 upwards cannot come out.
std::size_t RecordMaker::choose(std::size_t count) {
  if (isSpent()) return 0;
  const std::size_t choice = bytes_.front() % count;
  bytes_ = bytes_.subspan(1);
  return choice;
}

// Draws from four sources, as evenly spread bits would seldom hit a number that the code compares
// with. With no bytes left it takes the first one and gives -1.
std::int64_t RecordMaker::integer() {
  using Limits = std::numeric_limits<std::int64_t>;
  // Among these are the ends of the 64-bit and 32-bit ranges, where narrowing or adding one goes
  // wrong first.
  constexpr std::int64_t kEdges[] = {Limits::min(), Limits::max(), 2147483647, -2147483648,
                                     1'800'040'000, 150,           999,        22};
  switch (choose(4)) {
    case 0:
      // From -1 to 6, for counts, indexes and flags.
      return static_cast<std::int64_t>(choose(8)) - 1;
    case 1:
      return app::zint::zint_macros[choose(std::size(app::zint::zint_macros))].number;
    case 2:
      return kEdges[choose(std::size(kEdges))];
    default:
      std::uint64_t bits = 0;
      // Up to eight bytes, the highest first: a length of 2 and then the bytes 1 and 2 give 258.
      // The bits are unsigned so that the shift cannot overflow a signed number.
      for (std::size_t length = choose(9); length > 0; --length) bits = bits << 8 | choose(256);
      return static_cast<std::int64_t>(bits);
  }
}

std::string RecordMaker::text() {
  // Times and dates that are nearly right: 1e400 is too large for a double, and February has no
  // 30th.
  constexpr const char* kTexts[] = {"me",   "friend", "x/100/", "09:30", "23:1e400", "2027-02-30 09:00:00",
                                    "-0x10"};
  // The two extra choices are 7, a number written out, and 8, raw bytes.
  const std::size_t choice = choose(std::size(kTexts) + 2);
  if (choice < std::size(kTexts)) return kTexts[choice];
  if (choice == std::size(kTexts)) return std::to_string(integer());
  // Up to 23 bytes of any value, so zeros and broken UTF-8 occur. If the input ends midway, the
  // rest of the text is zero bytes.
  std::string bytes(choose(24), ' ');
  for (char& byte : bytes) byte = static_cast<char>(choose(256));
  return bytes;
}

Value RecordMaker::make(std::string name, int depth) {
  if (isSpent() || depth > kMaxDepth) return {};
  // One value in eight leaves its shape, at any level, the whole record included.
  if (choose(8) == 7) return anything(depth);
  // The brackets go before the lookup, because the table's keys have none.
  if (name.ends_with("[]")) return list(name.erase(name.size() - 2), depth);
  // This field holds JSON as text, so the record is made first and then written out. Where it
  // cannot be written, the text is a lone brace, which no parser accepts.
  if (name == "customData") return desktop::toJson(make("MailUserData", depth + 1)).value_or("{");
  // A name without a shape is a plain field: a number two times in three, otherwise a text.
  if (!kShapes.contains(name)) return choose(3) == 2 ? Value(text()) : Value(integer());

  Value record = Value::record();
  // The fields draw their bytes in the order of the table's text, so reordering them changes what
  // a saved input means.
  std::istringstream fields(kShapes.at(name));
  for (std::string field; fields >> field;) {
    // "PetSkillList=PetSkill[]" sets PetSkillList to make("PetSkill[]"). "flag[]" has no equals
    // sign, so find() gives npos, npos + 1 wraps to 0, and the whole word, brackets included, goes
    // to make() while the field is named flag.
    record.set(field.substr(0, field.find_first_of("=[")),
               make(field.substr(field.find('=') + 1), depth + 1));
  }
  return record;
}

Value RecordMaker::anything(int depth) {
  using Limits = std::numeric_limits<double>;
  // 0x1p63 is the first double above the largest 64-bit integer, and 2.0 is a whole number that is
  // still a double.
  constexpr double kReals[] = {0.5, -1e300, 0x1p63, 2.0, Limits::infinity(), Limits::quiet_NaN()};
  switch (choose(7)) {
    case 0:
      return {};
    case 1:
      return choose(2) == 1;
    case 2:
      return integer();
    case 3:
      return kReals[choose(std::size(kReals))];
    case 4:
      return text();
    case 5:
      // The empty name has no shape, so the items are mostly plain numbers and texts.
      return list("", depth);
    default:
      // Shapes are picked by their place in the map's key order, so a new entry shifts the picks
      // of saved inputs.
      return make(std::next(kShapes.begin(), static_cast<long>(choose(kShapes.size())))->first, depth + 1);
  }
}

// Mostly 0 to 3 items, and one time in sixteen 62 to 66, which lies on both sides of 64.
Value RecordMaker::list(const std::string& itemName, int depth) {
  // Now and then about as long as a 64-bit map.
  const std::size_t length = choose(16) == 15 ? 62 + choose(5) : choose(4);
  Value items = Value::list();
  // If the bytes run out midway, the remaining items are appended as empty values and the length
  // stays as chosen.
  for (std::size_t i = 0; i < length; ++i) items.append(make(itemName, depth + 1));
  return items;
}

}  // namespace fuzz
