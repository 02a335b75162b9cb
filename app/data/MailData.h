/// The mailbox: a list of mails and two counts for each mail type, and a queue of system mails to collect.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/data/PersistentBase.h"
#include "app/data/Shared.h"
#include "app/platform/Clock.h"
#include "app/platform/Log.h"
#include "app/platform/Protocol.h"
#include "app/platform/Screens.h"

namespace app::data {

/// Up to five friend mails of one type, shown as one.
struct MergedFriendMail {
  std::int64_t MailType = 0;
  std::string FirstFriend;
  std::vector<Value> MailIds;
  std::vector<std::string> OpenIds;
  std::vector<std::string> HeadUrls;  ///< Shorter than the others when a mail has no head picture.
};

/// A stored mail has gained `unpackMailUserData`, its decoded custom data. A system mail that is not pure
/// text also has `__AccessoryMap`: 64 bits, the lowest of them set, one for each attachment.
class MailData : public PersistentBase {
 public:
  struct Lists {
    RecordList heartSendMails = newRecordList();
    RecordList unlockMapMails = newRecordList();
    RecordList heartGetMails = newRecordList();
    RecordList systemMails = newRecordList();
  };

  MailData(const platform::ProtoBridge& protocol, const platform::MailUtil& mailUtil,
           const platform::Clock& clock, platform::Log& log);
  void init();
  void clear() override { init(); }

  /// Replaces the list of one type. The counts come from SaveMailGetCountRes() alone.
  void CS_MAIL_LIST_NTF(const Value& record);

  RecordList GetHeartSendMails() const { return Mails.heartSendMails; }
  RecordList GetUnlockMapMails() const { return Mails.unlockMapMails; }
  RecordList GetHeartGetMails() const { return Mails.heartGetMails; }
  RecordList GetSystemMails() const { return Mails.systemMails; }
  std::vector<MergedFriendMail> GetMergedFriendMails() const;
  Value GetMailInfoByMailId(std::int64_t mailType, const Value& mailId) const;
  void DeleteMailInfo(std::int64_t mailType, const Value& mailId);
  /// Also zeroes their new counts, but not their totals.
  void ClearAllFriendMails();

  void SaveMailGetCountRes(const Value& answer);
  std::int64_t GetNewMailCount() const;
  std::int64_t GetNewMailCountByType(std::int64_t mailType) const { return valueAt(MailNewCount, mailType); }
  std::int64_t GetMailCountByType(std::int64_t mailType) const { return valueAt(mailCount, mailType); }
  /// As the server clock gave it: a number or numeric text.
  Value GetLastGetCountTime() const { return lastGetCountTime; }
  void DecreaseMailNewCount(std::int64_t mailType);
  void DecreaseMailCount(std::int64_t mailType);

  /// Queues the system mails of a known kind whose attachments can be collected.
  void CollectBatchProcessSysMails();
  Value GetNextBatchProcessSysMail();
  /// Whether any system mail's attachments can be collected, of a known kind or not.
  bool IsSystemMailBatchProcess() const;

  Lists Mails;
  std::map<std::int64_t, std::int64_t> MailNewCount;
  std::map<std::int64_t, std::int64_t> mailCount;
  Value lastGetCountTime;
  std::deque<Value> batchProcessingSysMails;

 private:
  void unpack(const Value& mail, bool isSystemMail);
  void addToGroup(MergedFriendMail& group, const Value& mail) const;

  const platform::ProtoBridge& protocol_;
  const platform::MailUtil& mailUtil_;
  const platform::Clock& clock_;
  platform::Log& log_;
};

}  // namespace app::data
