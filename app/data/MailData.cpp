/*
 * Stores each mail under its type and decodes its custom data on arrival, which the merged groups
 * and the attachment map depend on. listOf() maps a type to its list, or to null. Counts travel
 * apart from the lists: a count answer sets them and a deletion lowers them, so they need not
 * match the list lengths. For collecting, CollectBatchProcessSysMails() fills a queue that
 * GetNextBatchProcessSysMail() then empties one mail at a time.
 */
#include "app/data/MailData.h"

#include <algorithm>
#include <optional>

#include "app/value/Describe.h"
#include "app/value/Saturating.h"
#include "app/zint/zint_macro_auto.h"

namespace app::data {
namespace {

// This order is also the order of the groups in GetMergedFriendMails().
constexpr int kFriendMailTypes[] = {zint::CS_MAIL_TYPE_HEART_SEND, zint::CS_MAIL_TYPE_UNLOCK_MAP,
                                    zint::CS_MAIL_TYPE_HEART_GET};
constexpr std::size_t kMailsInGroup = 5;
constexpr std::int64_t kAccessoryMapBits = 64;

/// Null for an unknown type.
RecordList MailData::Lists::*listOf(std::optional<std::int64_t> mailType) {
  // An empty optional equals none of these, so a type that is no integer ends at null too.
  if (mailType == zint::CS_MAIL_TYPE_HEART_SEND) return &MailData::Lists::heartSendMails;
  if (mailType == zint::CS_MAIL_TYPE_UNLOCK_MAP) return &MailData::Lists::unlockMapMails;
  if (mailType == zint::CS_MAIL_TYPE_HEART_GET) return &MailData::Lists::heartGetMails;
  if (mailType == zint::CS_MAIL_TYPE_SYSTEM) return &MailData::Lists::systemMails;
  return nullptr;
}

Value userDataOf(const Value& mail) { return mail["unpackMailUserData"]["mailuserdataunion"]; }

/// The server sends stage item n as the item 100 + n.
void rewriteStageItem(const Value& attachment) {
  // Ids 101 to 200 become 1 to 100, so item 103 turns into stage item 3; the fallback 0 lies
  // outside the range.
  const std::int64_t id = attachment["AccessoryId"].integer().value_or(0);
  if (attachment["AccessoryType"] == zint::ASYT_ATTRIBUTE &&
      attachment["AccessorySubType"] == zint::ATTR_ITEM && id >= 101 && id <= 200) {
    attachment.set("AccessorySubType", zint::ATTR_STAGE_ITEM_DATA);
    attachment.set("AccessoryId", id - 100);
  }
}

std::int64_t lowBits(std::int64_t count) {
  // Three attachments give 7, binary 111. A shift by 64 is undefined for a 64-bit number, so from
  // 64 on the answer is -1, all bits set.
  return count >= kAccessoryMapBits ? -1 : static_cast<std::int64_t>((std::uint64_t{1} << count) - 1);
}

void decrease(std::map<std::int64_t, std::int64_t>& counts, std::int64_t mailType) {
  // Uses find() and not [], so that an unknown type gains no entry; the count stops at zero.
  const auto found = counts.find(mailType);
  if (found != counts.end() && found->second > 0) --found->second;
}

}  // namespace

MailData::MailData(const platform::ProtoBridge& protocol, const platform::MailUtil& mailUtil,
                   const platform::Clock& clock, platform::Log& log)
    : protocol_(protocol), mailUtil_(mailUtil), clock_(clock), log_(log) {
  init();
}

void MailData::init() {
  // These are new lists, so a caller that still holds an old one keeps its mails.
  Mails = {};
  MailNewCount = {{zint::CS_MAIL_TYPE_SYSTEM, 0}};
  for (const int type : kFriendMailTypes) MailNewCount[type] = 0;
  mailCount.clear();
  lastGetCountTime = 0;
  batchProcessingSysMails.clear();
}

void MailData::CS_MAIL_LIST_NTF(const Value& record) {
  log_.print("MailData:CS_MAIL_LIST_NTF");
  const auto type = record["mailType"].integer();
  const auto list = listOf(type);
  if (!list) {
    log_.print("unknown mail type");
    return;
  }
  const RecordList mails = newRecordList();
  // Installed before it is filled, so a count of zero leaves the type with an empty list, not the
  // old one.
  Mails.*list = mails;
  // The count only says whether there are any: the list's own length holds.
  if (record["Count"].count() == 0) return;
  for (const Value& mail : record["CSMailListInfo"].items()) {
    if (!mail.isRecord()) continue;
    unpack(mail, type == zint::CS_MAIL_TYPE_SYSTEM);
    mails->push_back(mail);
  }
}

void MailData::unpack(const Value& mail, bool isSystemMail) {
  Value userData = protocol_.parse_zint_MailUserData(mail["customData"]);
  if (!userData.isRecord()) {
    log_.print("undecodable customData in mail " + describe(mail["mailId"]));
    // An empty union keeps the mail in the list and lets userDataOf() find a record.
    userData = Value::record({{"mailuserdataunion", Value::record()}});
  }
  mail.set("unpackMailUserData", userData);

  if (mail["accessoryType"] == zint::ASYTT_Message) {
    log_.print("pure text mail " + describe(mail["mailId"]));
    return;
  }
  if (!isSystemMail) return;

  const Value attachments = userDataOf(mail)["MailAccessoryElem"];
  rewriteStageItem(attachments.at(1));
  mail.set("__AccessoryMap", lowBits(attachments.size()));
  if (attachments.size() > kAccessoryMapBits) {
    log_.print("more attachments than __AccessoryMap has bits in mail " + describe(mail["mailId"]));
  }
}

std::vector<MergedFriendMail> MailData::GetMergedFriendMails() const {
  std::vector<MergedFriendMail> groups;
  for (const int type : kFriendMailTypes) {
    const RecordList mails = Mails.*listOf(type);
    for (std::size_t i = 0; i < mails->size(); ++i) {
      // Seven mails of a type give groups of five and two. As i restarts at 0 for each type, a
      // group never mixes types and back() exists.
      if (i % kMailsInGroup == 0) groups.emplace_back().MailType = type;
      addToGroup(groups.back(), (*mails)[i]);
    }
  }
  return groups;
}

void MailData::addToGroup(MergedFriendMail& group, const Value& mail) const {
  // Heart-send mails carry the sender in their display data, the other two types directly.
  const Value direct = userDataOf(mail);
  const Value display = direct["MailClientDisplayData"];
  // Must be tested before the id is added below: only the first mail names the group.
  if (group.MailIds.empty()) {
    group.FirstFriend = direct["nickname"].text().value_or(display["nickname"].text().value_or(""));
  }
  group.MailIds.push_back(mail["mailId"]);
  group.OpenIds.push_back(mail["mailFrom"].text().value_or(""));

  auto url = display["portraiturl"].text();
  if (!url) url = direct["portraiturl"].text();
  if (url) {
    group.HeadUrls.push_back(*url);
  } else {
    log_.print("no url found for " + describe(mail["mailId"]));
  }
}

Value MailData::GetMailInfoByMailId(std::int64_t mailType, const Value& mailId) const {
  const auto list = listOf(mailType);
  if (!list) {
    log_.print("get mail info unknown type:" + describe(mailType));
    return {};
  }
  Value mail = firstWith(*(Mails.*list), "mailId", mailId);
  if (mail.isNothing()) log_.print("no mail found for " + describe(mailId));
  return mail;
}

void MailData::DeleteMailInfo(std::int64_t mailType, const Value& mailId) {
  const auto list = listOf(mailType);
  if (!list) {
    log_.print("del mail info unknown type:" + describe(mailType));
    return;
  }
  // The shared list itself is changed, so holders of it from a getter see the mail go.
  std::vector<Value>& mails = *(Mails.*list);
  const Value mail = firstWith(mails, "mailId", mailId);
  if (mail.isNothing()) {
    log_.print("no mail found for del " + describe(mailId));
    return;
  }
  if (mail["mailStatus"] == zint::CS_MAIL_STATUS_NEW) DecreaseMailNewCount(mailType);
  DecreaseMailCount(mailType);
  // erase() needs a found element, which the early return above ensures.
  mails.erase(std::find(mails.begin(), mails.end(), mail));
}

void MailData::ClearAllFriendMails() {
  for (const int type : kFriendMailTypes) {
    Mails.*listOf(type) = newRecordList();
    MailNewCount[type] = 0;
  }
}

void MailData::SaveMailGetCountRes(const Value& answer) {
  if (answer.isNothing()) {
    log_.print("SaveMailGetCountRes res nil");
    return;
  }
  mailCount.clear();
  const Value counts = answer["CSMailTypeCountInfo"];
  // Without a list both maps end empty and the time of the last count stays.
  if (!counts.isList()) {
    MailNewCount.clear();
    return;
  }
  for (const Value& entry : counts.items()) {
    const auto type = entry["mailType"].integer();
    if (!type) continue;
    // Set entry by entry, so a type missing from the answer keeps its earlier new count, while its
    // total is already cleared.
    MailNewCount[*type] = entry["mailTypeNewCount"].count();
    mailCount[*type] = entry["mailTypeTotalCount"].count();
    log_.print("SaveMailGetCountRes type:" + describe(*type) + " new:" + describe(MailNewCount[*type]));
  }
  lastGetCountTime = clock_.get_server_time();
}

std::int64_t MailData::GetNewMailCount() const {
  std::int64_t sum = 0;
  // The sum stops at the limit of its type instead of overflowing.
  for (const auto& [type, count] : MailNewCount) sum = saturatingAdd(sum, count);
  return sum;
}

void MailData::DecreaseMailNewCount(std::int64_t mailType) { decrease(MailNewCount, mailType); }

void MailData::DecreaseMailCount(std::int64_t mailType) { decrease(mailCount, mailType); }

void MailData::CollectBatchProcessSysMails() {
  // A new call starts over, dropping mails still queued.
  batchProcessingSysMails.clear();
  // A copy, here and below: MailUtil belongs to the screens, which may delete mails.
  for (const Value& mail : std::vector(*Mails.systemMails)) {
    if (!mailUtil_.IsUnknownMailType(mail) && mailUtil_.IsAccessoryRetrievable(mail)) {
      batchProcessingSysMails.push_back(mail);
    }
  }
}

Value MailData::GetNextBatchProcessSysMail() {
  // A Value of nothing tells the caller that the queue is used up.
  if (batchProcessingSysMails.empty()) return {};
  Value mail = batchProcessingSysMails.front();
  batchProcessingSysMails.pop_front();
  return mail;
}

bool MailData::IsSystemMailBatchProcess() const {
  // Reads the list and not the queue, so the answer can be true before anything was collected.
  const std::vector mails(*Mails.systemMails);
  return std::any_of(mails.begin(), mails.end(),
                     [this](const Value& mail) { return mailUtil_.IsAccessoryRetrievable(mail); });
}

}  // namespace app::data
