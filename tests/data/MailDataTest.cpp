#include "app/data/MailData.h"
#include "tests/data/Session.h"

namespace app::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kSend = zint::CS_MAIL_TYPE_HEART_SEND;
constexpr int kUnlock = zint::CS_MAIL_TYPE_UNLOCK_MAP;
constexpr int kGet = zint::CS_MAIL_TYPE_HEART_GET;
constexpr int kSystem = zint::CS_MAIL_TYPE_SYSTEM;

Value mailWith(int id, const Value& content = Value::record()) {
  const auto encoded = desktop::toJson(Value::record({{"mailuserdataunion", content}}));
  return Value::record(
      {{"mailId", id}, {"mailFrom", "from" + describe(id)}, {"customData", encoded.value()}});
}

Value::Items mailsUpTo(int last) {
  Value::Items mails;
  for (int id = 1; id <= last; ++id) mails.push_back(mailWith(id));
  return mails;
}

Value attachment(int type, int subType, int id) {
  return Value::record({{"AccessoryType", type}, {"AccessorySubType", subType}, {"AccessoryId", id}});
}

Value item(int id) { return attachment(zint::ASYT_ATTRIBUTE, zint::ATTR_ITEM, id); }

Value stageItem(int id) { return attachment(zint::ASYT_ATTRIBUTE, zint::ATTR_STAGE_ITEM_DATA, id); }

Value mailCarrying(Value::Items attachments) {
  return mailWith(1, Value::record({{"MailAccessoryElem", Value::list(std::move(attachments))}}));
}

Value attachmentsOf(const Value& mail) {
  return mail["unpackMailUserData"]["mailuserdataunion"]["MailAccessoryElem"];
}

struct MailDataTest : Session {
  void sendMails(int type, Value::Items mails, int count = 1) const {
    send("CS_MAIL_LIST_NTF",
         Value::record(
             {{"mailType", type}, {"Count", count}, {"CSMailListInfo", Value::list(std::move(mails))}}));
  }

  /// Each entry is a type, its new count and its total.
  void answerCounts(std::initializer_list<std::tuple<Value, Value, Value>> entries) {
    const Value list = Value::list();
    for (const auto& [type, fresh, total] : entries) {
      list.append(
          Value::record({{"mailType", type}, {"mailTypeNewCount", fresh}, {"mailTypeTotalCount", total}}));
    }
    box.SaveMailGetCountRes(Value::record({{"CSMailTypeCountInfo", list}}));
  }

  std::string counts(int type) const {
    return describe(box.GetNewMailCountByType(type)) + " of " + describe(box.GetMailCountByType(type));
  }

  data::MailData& box = *center.getMailData();
};

TEST_F(MailDataTest, ReplacesTheListOfOneType) {
  sendMails(kSend, {mailWith(11)});
  sendMails(kUnlock, {mailWith(12)});
  sendMails(kGet, {mailWith(13)});
  sendMails(kSystem, mailsUpTo(5), 2);
  const auto before = box.GetSystemMails();
  sendMails(kSystem, mailsUpTo(3), 0);
  sendMails(77, mailsUpTo(3));

  EXPECT_EQ(column(*before, "mailId"), "1 2 3 4 5");
  EXPECT_THAT(*box.GetSystemMails(), IsEmpty());
  EXPECT_EQ(column(*box.GetHeartSendMails(), "mailId"), "11");
  EXPECT_EQ(column(*box.GetUnlockMapMails(), "mailId"), "12");
  EXPECT_EQ(column(*box.GetHeartGetMails(), "mailId"), "13");
  EXPECT_EQ(counts(kSend), "0 of 0");
  EXPECT_TRUE(logged("MailData:CS_MAIL_LIST_NTF"));
  EXPECT_EQ(log.lines.back(), "unknown mail type");
}

TEST_F(MailDataTest, RewritesAFirstAttachmentThatIsAStageItem) {
  const Value otherType = attachment(zint::ASYT_ATTRIBUTE + 1, zint::ATTR_ITEM, 150);
  const std::tuple<int, Value::Items, Value::Items> cases[] = {
      {kSystem, {item(100)}, {item(100)}},
      {kSystem, {item(101)}, {stageItem(1)}},
      {kSystem, {item(200)}, {stageItem(100)}},
      {kSystem, {item(201)}, {item(201)}},
      {kSystem, {item(150), item(150)}, {stageItem(50), item(150)}},
      {kSystem, {stageItem(150)}, {stageItem(150)}},
      {kSystem, {otherType}, {otherType}},
      {kSend, {item(150)}, {item(150)}},
  };
  for (const auto& [type, sent, stored] : cases) {
    const Value mail = mailCarrying(sent);
    sendMails(type, {mail});
    EXPECT_EQ(describe(attachmentsOf(mail)), describe(Value::list(stored)));
    EXPECT_EQ(mail["__AccessoryMap"].isNothing(), type != kSystem);
  }
}

TEST_F(MailDataTest, SetsOneBitForEachAttachment) {
  const std::tuple<int, std::int64_t, bool> cases[] = {{0, 0, false},
                                                       {1, 1, false},
                                                       {3, 7, false},
                                                       {32, 0xFFFF'FFFF, false},
                                                       {63, 0x7FFF'FFFF'FFFF'FFFF, false},
                                                       {64, -1, false},
                                                       {65, -1, true},
                                                       {200, -1, true}};
  for (auto [attachments, bits, isLogged] : cases) {
    log.lines.clear();
    const Value mail = mailCarrying(Value::Items(attachments, item(1)));
    sendMails(kSystem, {mail});
    EXPECT_EQ(mail["__AccessoryMap"], bits) << attachments;
    EXPECT_EQ(testing::Value(log.lines, Contains(HasSubstr("__AccessoryMap"))), isLogged) << attachments;
  }
}

TEST_F(MailDataTest, OnlyDecodesAPureTextMailAndKeepsAnUndecodableOne) {
  const Value text = mailCarrying({item(150)});
  text.set("accessoryType", zint::ASYTT_Message);
  const Value broken = json(R"({"mailId": 2, "customData": "{\"mailuser"})");
  sendMails(kSystem, {text, broken});

  EXPECT_THAT(*box.GetSystemMails(), ElementsAre(text, broken));
  EXPECT_EQ(attachmentsOf(text).at(1)["AccessoryId"], 150);
  EXPECT_EQ(text["__AccessoryMap"], Value());
  EXPECT_THAT(log.lines, Contains(StartsWith("pure text mail")));
  EXPECT_TRUE(broken["unpackMailUserData"]["mailuserdataunion"].isRecord());
  EXPECT_EQ(broken["__AccessoryMap"], 0);
}

TEST_F(MailDataTest, GroupsFriendMailsByFives) {
  sendMails(kSystem, mailsUpTo(1));
  sendMails(kGet, mailsUpTo(3));
  sendMails(kUnlock, mailsUpTo(5));
  sendMails(kSend, mailsUpTo(12));
  std::vector<std::pair<std::int64_t, std::string>> groups;
  for (const auto& group : box.GetMergedFriendMails()) {
    groups.emplace_back(group.MailType, describe(Value::list(group.MailIds)));
  }
  EXPECT_EQ(groups, (decltype(groups){{kSend, "[1, 2, 3, 4, 5]"},
                                      {kSend, "[6, 7, 8, 9, 10]"},
                                      {kSend, "[11, 12]"},
                                      {kUnlock, "[1, 2, 3, 4, 5]"},
                                      {kGet, "[1, 2, 3]"}}));
}

TEST_F(MailDataTest, NamesAndPicturesAGroupsSenders) {
  const std::tuple<const char*, const char*, Lines> cases[] = {
      {R"({"MailClientDisplayData": {"nickname": "shown", "portraiturl": "s.png"}})",
       "shown",
       {"s.png", "2.png"}},
      {R"({"nickname": "direct", "portraiturl": "d.png"})", "direct", {"d.png", "2.png"}},
      {R"({"nickname": "direct", "portraiturl": "d.png",
           "MailClientDisplayData": {"nickname": "shown", "portraiturl": "s.png"}})",
       "direct",
       {"s.png", "2.png"}},
      {"{}", "", {"2.png"}},
  };
  for (const auto& [first, name, urls] : cases) {
    sendMails(kGet, {mailWith(1, json(first)),
                     mailWith(2, json(R"({"nickname": "second", "portraiturl": "2.png"})"))});
    const auto group = box.GetMergedFriendMails().at(0);
    EXPECT_EQ(group.FirstFriend, name) << first;
    EXPECT_EQ(group.HeadUrls, urls) << first;
    EXPECT_THAT(group.OpenIds, ElementsAre("from1", "from2"));
    EXPECT_EQ(logged("no url found for 1"), urls.size() == 1) << first;
  }
}

TEST_F(MailDataTest, TakesItsCountsFromTheAnswers) {
  answerCounts({{kSend, 3, 4}, {77, 10, 10}});
  clock.advance(60);
  answerCounts({{Value(), 50, 50}, {kSystem, 2, 9}});
  const std::int64_t answeredAt = clock.deviceTime();
  clock.advance(60);
  box.SaveMailGetCountRes({});
  EXPECT_EQ(log.lines.back(), "SaveMailGetCountRes res nil");
  EXPECT_THAT(log.lines, Contains(StartsWith("SaveMailGetCountRes type:77")));
  EXPECT_EQ(counts(kSystem), "2 of 9");
  EXPECT_EQ(counts(kSend), "3 of 0");
  EXPECT_EQ(box.GetNewMailCount(), 15);

  box.SaveMailGetCountRes(Value::record());
  box.DecreaseMailNewCount(kSystem);
  box.DecreaseMailCount(kSystem);
  EXPECT_THAT(box.MailNewCount, IsEmpty());
  EXPECT_THAT(box.mailCount, IsEmpty());
  EXPECT_EQ(box.GetLastGetCountTime(), answeredAt);

  answerCounts({{kSend, INT64_MAX, 0}, {kGet, 1e300, 0}, {kSystem, -5, "x"}});
  EXPECT_EQ(box.GetNewMailCount(), INT64_MAX);
  EXPECT_EQ(counts(kSystem), "0 of 0");
}

TEST_F(MailDataTest, DeletesAMailAndLowersItsCounts) {
  const Value::Items mails = mailsUpTo(4);
  for (const Value& mail : mails) mail.set("mailStatus", zint::CS_MAIL_STATUS_NEW + (mail["mailId"] == 2));
  sendMails(kGet, mails);
  answerCounts({{kGet, 1, 4}});
  const auto list = box.GetHeartGetMails();
  EXPECT_EQ(box.GetMailInfoByMailId(kGet, 3), mails[2]);

  const std::tuple<int, int, const char*, const char*> steps[] = {{kGet, 9, "1 2 3 4", "1 of 4"},
                                                                  {77, 1, "1 2 3 4", "1 of 4"},
                                                                  {kGet, 2, "1 3 4", "1 of 3"},
                                                                  {kGet, 1, "3 4", "0 of 2"},
                                                                  {kGet, 4, "3", "0 of 1"}};
  for (auto [type, id, left, countsLeft] : steps) {
    box.DeleteMailInfo(type, id);
    EXPECT_EQ(column(*list, "mailId"), left) << id;
    EXPECT_EQ(counts(kGet), countsLeft) << id;
  }
  EXPECT_EQ(box.GetMailInfoByMailId(kSend, 3), Value());
  EXPECT_EQ(box.GetMailInfoByMailId(77, 3), Value());
  EXPECT_THAT(log.lines, testing::IsSupersetOf({"no mail found for del 9", "del mail info unknown type:77",
                                                "no mail found for 3", "get mail info unknown type:77"}));
}

TEST_F(MailDataTest, ClearsTheFriendMailsAlone) {
  for (const int type : {kSend, kUnlock, kGet, kSystem}) sendMails(type, mailsUpTo(1));
  answerCounts({{kSend, 1, 2}, {kUnlock, 1, 2}, {kGet, 1, 2}, {kSystem, 1, 2}});
  const auto before = box.GetHeartSendMails();

  box.ClearAllFriendMails();
  EXPECT_TRUE(box.GetMergedFriendMails().empty());
  for (const int type : {kSend, kUnlock, kGet}) EXPECT_EQ(counts(type), "0 of 2") << type;
  EXPECT_EQ(counts(kSystem), "1 of 2");
  EXPECT_EQ(box.GetSystemMails()->size(), 1U);
  EXPECT_EQ(before->size(), 1U);
}

TEST_F(MailDataTest, QueuesTheCollectableSystemMailsOfKnownKinds) {
  sendMails(kSystem, mailsUpTo(2));
  EXPECT_FALSE(box.IsSystemMailBatchProcess());
  const Value unknown = json(R"({"retrievable": true, "unknown": true})");
  sendMails(kSystem, {mailWith(1), unknown});
  EXPECT_TRUE(box.IsSystemMailBatchProcess());

  const Value first = json(R"({"mailId": 5, "retrievable": true})");
  const Value second = json(R"({"mailId": 6, "retrievable": true})");
  sendMails(kSystem, {first, unknown, mailWith(1), second});
  box.CollectBatchProcessSysMails();
  box.CollectBatchProcessSysMails();
  box.DeleteMailInfo(kSystem, 5);
  sendMails(kSystem, {});
  for (const Value& next : {first, second, Value()}) EXPECT_EQ(box.GetNextBatchProcessSysMail(), next);
}

TEST_F(MailDataTest, ForgetsAllOnLogout) {
  sendMails(kSystem, {json(R"({"mailId": 5, "retrievable": true})")});
  answerCounts({{kSystem, 1, 2}, {77, 1, 2}});
  box.CollectBatchProcessSysMails();
  const auto before = box.GetSystemMails();

  logOut();
  EXPECT_THAT(*box.GetSystemMails(), IsEmpty());
  EXPECT_EQ(box.GetNewMailCount(), 0);
  EXPECT_EQ(counts(kSystem), "0 of 0");
  EXPECT_EQ(box.GetLastGetCountTime(), 0);
  EXPECT_EQ(box.GetNextBatchProcessSysMail(), Value());
  EXPECT_EQ(column(*before, "mailId"), "5");
}

}  // namespace
}  // namespace app::test
