/*
 * Prints the player's state to the console, section by section. reportState calls one helper for
 * each part of the data, then lists the reminders still pending. The helpers only read, and they
 * turn ids into names through the lookup tables, with a placeholder where a goods or quest row is
 * not found.
 */
#include "desktop/StateReport.h"

#include "app/lookup/Goods.h"
#include "app/lookup/MissionRewards.h"
#include "app/lookup/Quests.h"
#include "desktop/Catalogue.h"

namespace desktop {
namespace {

namespace lookup = app::lookup;
using app::describe;
using app::Value;
using app::data::DataCenter;

// Takes the pointer straight from a lookup, so callers need no null check of their own.
std::string nameOf(const app::exported_data::GoodsInfoRow* goods) {
  return goods ? std::string(goods->GoodsName) : "(unknown goods)";
}

/// A list that reads ": a, b" and, when empty, nothing.
void addTo(std::string& list, const std::string& item) { list += (list.empty() ? ": " : ", ") + item; }

// The data sections are dereferenced at once, here and in reportState, so they must exist before a
// report is asked for.
void reportAccount(const DataCenter& data, Console& console) {
  const auto& player = *data.getPlayerData();
  const auto& week = *data.getWeekGameData();
  console.line("  account: store score " + describe(player.getStoreScore().value_or(0)) +
               ", lottery tickets " + describe(player.getStoreLotteryTicket()) +
               (player.isKiwaVip() ? ", member" : ""));
  console.line("  weekly match: tickets " + describe(week.getWeeklyMatchTicketCount().value_or(0)) +
               ", stars " + describe(week.getTotalStarNum()));
}

// System mails get a line each, with the names of their attachments; friend mails are already
// merged into groups, so a group gets one line with its size and first friend.
void reportMail(const app::data::MailData& mailbox, Console& console) {
  for (const Value& mail : *mailbox.GetSystemMails()) {
    std::string attachments;
    for (const Value& attachment : attachmentsOf(mail)) {
      addTo(attachments, nameOf(goodsOfAttachment(attachment)));
    }
    console.line("  system mail " + describe(mail["mailId"]) + attachments);
  }
  for (const auto& group : mailbox.GetMergedFriendMails()) {
    console.line("  friend mails: " + std::to_string(group.MailIds.size()) + ", the first from " +
                 group.FirstFriend);
  }
}

void reportPets(const app::data::PetData& pets, Console& console) {
  for (const auto& [id, pet] : *pets.backpack.pets) {
    // A pet without a type of its own is looked up by its id.
    const Value kind = pet["PetType"].isNothing() ? id : pet["PetType"];
    console.line("  pet " + describe(id) + ": " + nameOf(goodsAt(lookup::GOODS_TYPE_PET, kind, 0)) +
                 (id == pets.equipt_pet_id ? " (equipped)" : ""));
  }
}

/// With the target and the rewards of its first step.
std::string describeQuest(const lookup::Quest& quest) {
  const auto steps = lookup::elementsOfQuest(quest);
  // Without steps there is no target to show, and front() below needs at least one.
  if (steps.empty()) return lookup::questDescription(quest, 0);
  std::string rewards;
  for (const lookup::RewardItem& item : lookup::missionRewardItems(steps.front()->QuestRewardId)) {
    // Task points get a fixed label in place of a goods lookup.
    const bool arePoints = item.Type == lookup::GOODS_TYPE_DAILY_TASK_POINTS;
    addTo(rewards, (arePoints ? "任务积分" : nameOf(goodsAt(item.Type, item.SubType, item.ID))) + " x" +
                       describe(item.Num));
  }
  // addTo has already put ": " before the first item, so two rewards read "; reward: A x2, B x1",
  // and none leaves the part out.
  return lookup::questDescription(quest, steps.front()->FinishCondition) +
         (rewards.empty() ? "" : "; reward" + rewards);
}

void reportQuests(const app::data::QuestData& quests, Console& console) {
  quests.forEachData([&](const Value& record) {
    // A record without a usable id is looked up as 0. When the lookup finds no row, the line still
    // shows the recorded id.
    const auto* quest = lookup::questById(record["QuestId"].smallInteger().value_or(0));
    console.line("  quest " + describe(record["QuestId"]) + ": " +
                 (quest ? describeQuest(*quest) : "(unknown quest)"));
  });
}

// Writes one line per leaderboard, with the players in the order in which forEachRankItem gives
// them. An entry without a nickname shows its openid, and a leaderboard without entries shows its
// key alone.
void reportRanks(const app::data::RankData& ranks, Console& console) {
  for (const auto& list : ranks.rankInfo) {
    std::string players;
    ranks.forEachRankItem(list.first, [&](const Value& entry) {
      addTo(players, entry["nickname"].text().value_or(describe(entry["openid"])));
    });
    console.line("  leaderboard " + describe(list.first) + players);
  }
}

}  // namespace

void reportState(const DataCenter& data, const Reminders& reminders, Console& console) {
  reportAccount(data, console);
  reportMail(*data.getMailData(), console);
  reportPets(*data.getPetData(), console);
  reportQuests(*data.getQuestData(), console);
  reportRanks(*data.getRankData(), console);
  // The key is type and tag, but only the tag is printed, so two types with the same tag give
  // lines that differ only in the time.
  for (const auto& [key, secondsLeft] : reminders.pending()) {
    console.line("  pending " + key.second + ": in " + describe(secondsLeft) + " s");
  }
}

}  // namespace desktop
