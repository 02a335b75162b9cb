/*
 * Files rank notifications into maps that the getters read. Handlers of typed rank pages use
 * listOf(), which makes a list on first use; getRankPage() and pagesOf() look lists up without
 * making any. A copied Value still refers to the same record, so set() on one shows in the stored
 * one; portrait trimming, the heart cooldown and the local stage ranks depend on that. Base infos
 * have to arrive before CS_NEW_RANK_REWARD_NTF, which leaves out players it does not know.
 */
#include "app/data/RankData.h"

#include "app/value/Describe.h"
#include "app/zint/zint_macro_auto.h"

namespace app::data {
namespace {

// Key of the current month in the dress maps, where finished months use 1, 2, 3 and so on.
constexpr std::int64_t kCurrentMonth = 999;
constexpr int kStagesInMonth = 20;

/// Each field of a common rank entry, and what an elite entry calls it.
constexpr std::pair<std::string_view, std::string_view> kEliteFields[] = {
    {"NormalMaxStage", "normal_stage_num"},
    {"NormalStarNum", "normal_star_num"},
    {"EliteMaxStage", "elite_stage_num"},
    {"EliteStarNum", "elite_star_num"},
    {"openid", "openId"},
    {"portrait", "head_Url"},
    {"nickname", "nick_name"},
    {"headframeId", "head_frame_id"},
    {"PlayerLevel", "level"},
    {"NormalUpdateTime", "update_time"},
    {"EliteUpdateTime", "update_time"},
    {"cardframeid", "card_frame_id"},
};

// Cuts the size ending off a portrait. The single slash has to go first: "x/100/" becomes "x/100"
// and then "x", while the other order would stop at "x/100". Without a portrait text nothing
// changes.
void trimPortraitSize(const Value& baseinfo) {
  auto portrait = baseinfo["portrait"].text();
  if (!portrait) return;
  for (const std::string_view ending : {"/", "/100"}) {
    if (portrait->ends_with(ending)) portrait->resize(portrait->size() - ending.size());
  }
  baseinfo.set("portrait", *portrait);
}

/// The record under `field`, made when it is missing.
Value subRecord(const Value& record, std::string_view field) {
  record.set(field, record[field].orEmptyRecord());
  return record[field];
}

// Tests the dress and not just the key, because storeDress() also enters months whose summary had
// no dress. Such a month gets what is stored under 999, if anything.
Value dressOf(const std::map<std::int64_t, Value>& dresses, std::int64_t month) {
  const Value dress = valueAt(dresses, month);
  return dress.isNothing() ? valueAt(dresses, kCurrentMonth) : dress;
}

}  // namespace

RankData::RankData(const platform::ServiceManager& services, const platform::PlatformUtil& player,
                   platform::Screens& screens, platform::EventManager& events, platform::Log& log)
    : player_(player), screens_(screens), events_(events), log_(log) {
  init();
  if (auto* network = services.get<platform::NetworkService>()) {
    network->bindNotify("vantro.EliteStageGlobalRankNtf",
                        lifetime_.guard([this](const Value& record) { EliteStageGlobalRankNtf(record); }));
  }
}

void RankData::init() {
  rankBaseInfo.clear();
  rankInfo.clear();
  vipInfo.clear();
  actFinishMonthData = Value::list();
  actRankId2RewardId.clear();
  actAvatarDressData.clear();
  actExtraAvatarDressData.clear();
  classicRankInfo = newRecordList();
  medalType = -1;
  weekLotteryGlobalRank = newRecordMap();
  weekGlobalRank = newRecordMap();
  stageRank.clear();
  stageRankUp = false;
}

// Rank pages

void RankData::CS_RANK_LIST_NTF(const Value& record) {
  const auto type = record["RankType"].integer();
  if (!type) return;
  const auto total = record["TotalPage"].roundedDown();
  const auto page = record["Page"].integer();
  RankList& list = listOf(*type);
  // A missing count keeps the former one, and a count is taken even when the page number is
  // unusable.
  if (total) list.total_page = total;
  if (!page) return;
  list.page[*page] = record;
  // The last page triggers the event, whether or not the others are there: with a `TotalPage` of
  // 3, page 3 sends it even if page 2 is still to come.
  if (total && *total <= *page) events_.dispatchEvent("ON_RANK_DATA_RECV_FINISH", Value::record());
}

void RankData::CS_STAGE_GLOBALRANK_LIST_NTF(const Value& record) {
  if (record["Size"].count() == 0) {
    log_.print("RankData:CS_STAGE_GLOBALRANK_LIST_NTF data.Size == 0");
    return;
  }
  storeUnder(listOf(zint::NEWRANKTYPE_FAMOUS).page, record["Page"], record);
}

void RankData::EliteStageGlobalRankNtf(const Value& record) {
  const Value entries = record["elite_stage_base_info"];
  for (const Value& entry : entries.items()) {
    for (const auto& [common, elite] : kEliteFields) entry.set(common, entry[elite]);
    // The loop above copied a missing level as nothing; readers get 0 instead.
    if (entry["level"].isNothing()) entry.set("PlayerLevel", 0);
  }
  record.set("TotalPage", record["all_page_num"]);
  record.set("Page", record["current_page"]);
  record.set("RankScoredata", entries);

  RankList& list = listOf(zint::NEWRANKTYPE_ELITE_GLOBAL);
  if (const auto total = record["TotalPage"].roundedDown()) list.total_page = total;
  storeUnder(list.page, record["Page"], record);
}

void RankData::CS_NEW_RANK_REWARD_NTF(const Value& record) {
  log_.print("RankData:CS_NEW_RANK_REWARD_NTF " + describe(record));
  if (record["RankType"] != zint::NEWRANKTYPE_NORMAL) return;
  medalType = record["MedelType"].integer().value_or(-1);
  classicRankInfo = newRecordList();
  // Takes the first six openids, not the first six known players: if two of them have no base
  // info, the list holds four, in the order sent.
  for (const Value& entry : record["openid"].firstItems(MAX_WEEK_RANK_FRIEND)) {
    const auto openid = entry.text();
    if (openid && rankBaseInfo.contains(*openid)) classicRankInfo->push_back(getBaseInfo(*openid));
  }
}

void RankData::CS_WEEK_GLOBAL_RANK_NTF(const Value& record) {
  // Type 0 is the lottery's rank and type 1 the week's; other types are dropped. Holders of the
  // shared maps see new pages appear.
  if (record["Type"] == 0) storeUnder(*weekLotteryGlobalRank, record["CurrentPage"], record);
  if (record["Type"] == 1) storeUnder(*weekGlobalRank, record["CurrentPage"], record);
}

Value RankData::getRankPage(std::int64_t type, std::int64_t page) const {
  const auto found = rankInfo.find(type);
  return found == rankInfo.end() ? Value() : valueAt(found->second.page, page);
}

void RankData::forEachRankItem(std::int64_t rankType, const platform::RecordHandler& callback) const {
  for (const Value& page : pagesOf(rankType)) {
    const Value entries = page["RankScoredata"];
    for (const Value& entry : page["Size"].isNothing() ? entries.items() : entries.firstItems(page["Size"])) {
      if (entry.isRecord()) callback(entry);
    }
  }
}

Value RankData::getStageRankData(const std::string& openid) const {
  for (const Value& page : pagesOf(zint::NEWRANKTYPE_STAGE)) {
    Value entry = firstWith(page["RankScoredata"].items(), "openid", openid);
    if (!entry.isNothing()) return entry;
  }
  return {};
}

RankData::RankList& RankData::listOf(std::int64_t type) {
  RankList& list = rankInfo[type];
  list.type = type;
  return list;
}

/// Pages beyond a page count that has shrunk stay stored, but are left out here.
std::vector<Value> RankData::pagesOf(std::int64_t type) const {
  std::vector<Value> pages;
  const auto found = rankInfo.find(type);
  if (found == rankInfo.end()) return pages;
  for (const auto& [number, page] : found->second.page) {
    // With a count of 3, stored pages 4 and 5 are left out. Without a count, `number` is compared
    // with itself and passes.
    if (number >= 1 && number <= found->second.total_page.value_or(number)) pages.push_back(page);
  }
  return pages;
}

// Players

void RankData::CS_RANK_BASE_INFO_NTF(const Value& record) {
  // Has to be read before the loop, which overwrites the player's stored entry. That entry was
  // trimmed when it arrived, so it is compared with a trimmed new one.
  const Value oldPortrait = getBaseInfo(player_.openid())["portrait"];
  for (const Value& baseinfo : record["Baseinfo"].firstItems(record["Size"])) {
    const auto openid = baseinfo["openid"].text();
    if (!openid) continue;
    rankBaseInfo[*openid] = baseinfo;
    trimPortraitSize(baseinfo);
    if (!player_.isMe(*openid)) continue;

    const Value portrait = baseinfo["portrait"];
    if (portrait != oldPortrait) {
      log_.print("CS_RANK_BASE_INFO_NTF->need update my head: " + *openid + ' ' + describe(oldPortrait) +
                 ' ' + describe(portrait));
      screens_.updateHeadById(*openid, portrait);
    }
    events_.dispatchEvent("ON_HEAD_FRAME_CHANGED", Value::record());
  }
}

void RankData::CS_VIP_INFO_NTF(const Value& record) {
  for (const Value& entry : record["UserVipInfoArray"].items()) {
    if (const auto openid = entry["openid"].text()) vipInfo[*openid] = entry["vipInfo"];
  }
}

void RankData::getBaseInfo2(platform::RequestController& controller, const std::string& openid,
                            const platform::RecordHandler& callback) const {
  if (rankBaseInfo.contains(openid)) {
    callback(getBaseInfo(openid));
    return;
  }
  const Value request = Value::record({{"Count", 1}, {"openid", Value::list({openid})}});
  // The reply brings no data to the callback, so the player is looked up again. That finds
  // something only if CS_RANK_BASE_INFO_NTF has stored the base info by then.
  controller.send(zint::CS_GET_RANK_BASE_INFO_REQ, request,
                  lifetime_.guard([this, openid, callback] { callback(getBaseInfo(openid)); }));
}

Value RankData::updateSendHeartCD(const std::string& openid, std::int64_t cdtime) {
  Value baseinfo = getBaseInfo(openid);
  // Missing levels are made on the way down. The time is stored as text, inside the held base
  // info.
  subRecord(subRecord(baseinfo, "snsstatusunit"), "sendticketcd").set("cdtime", describe(cdtime));
  return baseinfo;
}

Value RankData::getAttribute(const Value& baseinfo, std::int64_t attrType) {
  return firstWith(baseinfo["fattribute"]["value"].itemsBeforeGap(), "type", attrType)["value"];
}

std::int64_t RankData::getVipInfo(const std::string& openid) const {
  return valueAt(vipInfo, openid).integer().value_or(zint::INFO_NOMARL);
}

std::pair<bool, int> RankData::getGameCenterStatus(const std::string& openid) const {
  // at() counts from 1, hence the + 1. Flags 1, 2 and 3 count as marked, a missing one does not.
  const Value flag =
      getAttribute(getBaseInfo(openid), zint::ATTR_STATUSMARK)["flag"].at(zint::MD_GAMECENTER + 1);
  return {flag == 1 || flag == 2 || flag == 3, player_.GetAuthType()};
}

// The activity stage

void RankData::CS_ACTSTAGE_MONTHDATA_NTF(const Value& record) {
  actFinishMonthData = record["ActStageData"];
  for (std::int64_t month = 1; month <= getActFinishMonthNum(); ++month) {
    storeDress(month, getActFinishMonthData(month));
  }
}

void RankData::CS_ACTSTAGE_CLOSEREWARD_NTF(const Value& record) {
  actRankId2RewardId.clear();
  for (const Value& entry : record["ActStageCloseReward"].items()) {
    const auto rank = entry["RankId"].integer();
    const auto reward = entry["RewardId"].integer();
    if (rank && reward) actRankId2RewardId[*rank] = *reward;
  }
}

bool RankData::isActMonthAllPass(std::int64_t month) const {
  return getActFinishMonthData(month)["PassNum"].count() >= kStagesInMonth;
}

std::optional<std::int64_t> RankData::getActMaxRankReward() const {
  // The map is sorted by rank, so its last entry has the largest one. If even that is negative, no
  // reward is given.
  if (actRankId2RewardId.empty() || actRankId2RewardId.rbegin()->first < 0) return std::nullopt;
  return actRankId2RewardId.rbegin()->second;
}

std::optional<std::int64_t> RankData::getActRewardIdByRank(std::int64_t rank) const {
  const auto found = actRankId2RewardId.find(rank);
  // With rewards for ranks 1, 2 and 5, rank 9 gets that of 5, and so does rank 3, which lies in a
  // gap.
  return found == actRankId2RewardId.end() ? getActMaxRankReward() : found->second;
}

void RankData::saveAvatarDress(const Value& record) {
  if (record["ActStageInfo"].isRecord()) storeDress(kCurrentMonth, record["ActStageInfo"]);
}

void RankData::storeDress(std::int64_t month, const Value& summary) {
  actAvatarDressData[month] = summary["AvatarDress"];
  actExtraAvatarDressData[month] = summary["AvatarExtDress"];
}

Value RankData::getActAvatarDressData(std::int64_t month) const { return dressOf(actAvatarDressData, month); }

Value RankData::getExtraActAvatarDressData(std::int64_t month) const {
  return dressOf(actExtraAvatarDressData, month);
}

std::optional<std::int64_t> RankData::getSelfActRankIndex() const {
  return ownPlace(actRankInfo, "szOpenid");
}

// Local stage ranks

void RankData::updateLocalStageRank(const StageKey& stageKey, std::int64_t newScore) {
  stageRankUp = false;
  const Value list = getStageRank(stageKey);
  if (!list.isList()) return;
  // An empty optional is less than any number, so an entry without a score is beaten even by a new
  // score of 0.
  const auto isBeaten = [&](std::int64_t place) { return list.at(place)["Score"].roundedDown() < newScore; };

  // A player who is not listed starts at the end: after three entries, at place 4 with rank 4. The
  // new entry has no `Score`, so the check below lets it through.
  std::int64_t place = ownPlace(list, "openid").value_or(list.size() + 1);
  if (place > list.size()) list.append(Value::record({{"openid", player_.openid()}, {"rank", place}}));
  if (!isBeaten(place)) return;
  const Value own = list.at(place);
  own.set("Score", newScore);
  stageRankUp = true;

  // Among equal scores, whoever was there first stays ahead.
  for (; place > 1 && isBeaten(place - 1); --place) {
    // Ranks are swapped back as the entries change places, so each rank number stays at its place.
    // With scores 900, 700 and an own 500 raised to 800, the 700 drops to place 3 and the player
    // stops at 2.
    const Value passed = list.at(place - 1);
    const Value betterRank = passed["rank"];
    passed.set("rank", own["rank"]);
    own.set("rank", betterRank);
    list.setAt(place, passed);
    list.setAt(place - 1, own);
  }
}

bool RankData::is_self_in_stagerank(const StageKey& stageKey) const {
  return ownPlace(getStageRank(stageKey), "openid").has_value();
}

// The field name is a parameter because the activity rank uses `szOpenid` and the stage ranks
// `openid`. The result counts from 1, ready for at().
std::optional<std::int64_t> RankData::ownPlace(const Value& list, std::string_view openidField) const {
  const Value openid = player_.openid();
  for (std::int64_t place = 1; place <= list.size(); ++place) {
    if (list.at(place)[openidField] == openid) return place;
  }
  return std::nullopt;
}

}  // namespace app::data
