/// The modules that only file records by id: quests, reward pools and share types.

#include "app/data/ShareData.h"
#include "tests/data/Session.h"

namespace app::test {
namespace {

using data::QuestData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

Value quest(int id, int type) { return Value::record({{"QuestId", id}, {"QuestType", type}}); }

struct QuestDataTest : Session {
  void sendQuests(Value::Items list) const {
    send("CS_NEW_QUEST_INFO_LIST_NTF", Value::record({{"NewQuestInfoList", Value::list(std::move(list))}}));
  }

  // The module outlives a logout, so this reference can still be read afterwards.
  QuestData& quests = *center.getQuestData();
};

TEST_F(QuestDataTest, ListsEachKindByAscendingId) {
  // Type 77 belongs to none of these kinds, so quest 5 must appear in no list.
  const std::pair<int, std::vector<Value> (QuestData::*)() const> kinds[] = {
      {zint::NQT_NEW_ACHIEVEMENT, &QuestData::getAchievementData},
      {zint::NQT_NEW_DAILY_TASK, &QuestData::getDailyTaskData},
      {zint::NQT_NEW_ACT_AVATAR_BOX, &QuestData::getAvatarQuestData},
      {zint::NQT_CALL_TEAM_TASK, &QuestData::getPickQuestData},
      {zint::NQT_PIECE_INVITE_TASK, &QuestData::getPieceQuestData},
      {zint::NQT_NEW_INVITE_BACK, &QuestData::getBackflowQuestData}};
  for (auto [type, list] : kinds) {
    // Ids 9 and 10 come back in each round with a new type. The replacement takes them out of the
    // kind of the round before, and they are sent in descending order to show the sorting.
    sendQuests({quest(10, type), quest(5, 77), quest(9, type)});
    for (auto [otherType, otherList] : kinds) {
      EXPECT_EQ(column((quests.*otherList)(), "QuestId"), otherType == type ? "9 10" : "") << type;
    }
  }
}

TEST_F(QuestDataTest, AddsAndReplacesButRemovesOnlyOnLogout) {
  // Taken before any quest arrives. The module fills this same map, so the four later ids appear
  // in it, and a logout moves on to another map without emptying this one.
  const auto map = quests.getQuestData();
  const Value replaced = quest(2, 77);
  const Value changed = quest(3, 77);
  sendQuests({quest(1, 77), quest(2, 77), quest(3, 77)});
  // Repeats id 2 alone: quests missing from a later list stay, as they do after the empty record
  // that follows.
  sendQuests({replaced});
  sendJson("CS_NEW_QUEST_INFO_LIST_NTF", "{}");
  for (const Value& sent : {changed, quest(4, 77)}) {
    send("CS_NEW_QUEST_INFO_CHANGE_NTF", Value::record({{"NewQuestInfo", sent}}));
  }
  EXPECT_EQ(quests.getQuestDataID(2), replaced);
  EXPECT_EQ(quests.getQuestDataID(3), changed);

  logOut();
  EXPECT_EQ(quests.getQuestDataID(2), Value());
  EXPECT_THAT(*map, ElementsAre(Key(1), Key(2), Key(3), Key(4)));
}

TEST_F(QuestDataTest, AVisitSurvivesNewQuestsAndALogout) {
  sendQuests({quest(1, 77), quest(2, 77)});
  std::vector<Value> visited;
  quests.forEachData([&](const Value& current) {
    // Changes the module during the visit. Quest 3 must not be visited, quest 2 must still come
    // after the logout, and the logout of the last step leaves the module empty.
    sendQuests({quest(3, 77)});
    logOut();
    visited.push_back(current);
  });
  EXPECT_EQ(column(visited, "QuestId"), "1 2");
  EXPECT_THAT(*quests.getQuestData(), IsEmpty());
}

using RewardDataTest = Session;

TEST_F(RewardDataTest, KeepsTheLatestPoolOfEachSourceAndId) {
  const auto& rewards = *center.getRewardData();
  sendJson("CS_REWARD_POOL_NTF", R"({"RewardSource": 22, "RewardPoolId": 5})");
  // Taken between two pools with the same source and id. It is the live map, so it shows the later
  // pool, and it keeps that pool after the logout.
  const auto pools = rewards.getRewardSource(22);
  const Value closing = sendJson("CS_REWARD_POOL_NTF", R"({"RewardSource": 22, "RewardPoolId": 5})");
  const Value other = sendJson("CS_REWARD_POOL_NTF", R"({"RewardSource": 7, "RewardPoolId": 5})");
  // Without a pool id nothing is filed, and source 8 does not come into being either.
  sendJson("CS_REWARD_POOL_NTF", R"({"RewardSource": 8})");
  // This getter names no source; it reads the pools of source 22.
  EXPECT_EQ(rewards.getActCloseRewardInfo(5), closing);
  EXPECT_EQ(rewards.getRewardInfo(7, 5), other);
  EXPECT_EQ(rewards.getRewardInfo(7, 6), Value());
  EXPECT_EQ(rewards.getRewardInfo(8, 5), Value());
  EXPECT_EQ(rewards.getRewardSource(8), nullptr);

  logOut();
  EXPECT_EQ(rewards.getRewardSource(22), nullptr);
  EXPECT_THAT(*pools, ElementsAre(testing::Pair(5, closing)));
}

TEST(ShareData, GathersTheLatestTypeOfEachScene) {
  RecordingLog log;
  data::ShareData share(log);
  share.CS_SHARE_SCENES_TYPE_NTF(
      json(R"({"ScenesTypeArray": [{"scenes": 1, "type": 10}, {"scenes": 2, "type": 20}]})"));
  share.CS_SHARE_SCENES_TYPE_NTF(
      json(R"({"ScenesTypeArray": [null, {"type": 5}, {"scenes": 2, "type": 21}]})"));
  EXPECT_EQ(share.GetShareType(1), 10);
  EXPECT_EQ(share.GetShareType(2), 21);
  EXPECT_EQ(share.GetShareType(0), Value());
  EXPECT_EQ(log.lines.front(), "CS_SHARE_SCENES_TYPE_NTF");

  share.clear();
  EXPECT_EQ(share.GetShareType(1), Value());
}

}  // namespace
}  // namespace app::test
