/// Any series of notifications, logouts and queries, also from inside events: no crash, hang or leak.
#include <utility>

#include "app/data/ActivityData.h"
#include "app/data/DataCenter.h"
#include "app/data/ShareData.h"
#include "desktop/Catalogue.h"
#include "desktop/StateReport.h"
#include "fuzz/RecordMaker.h"
#include "tests/support/TestPlatform.h"

namespace fuzz {
namespace {

using app::Value;
namespace data = app::data;

// One input's whole run: the fake platform it inherits, the modules on it and the bytes that steer
// them. It is also the controller that requests go to, so it can answer them itself.
class Session : app::test::TestPlatform, app::platform::RequestController {
 public:
  explicit Session(std::span<const std::uint8_t> bytes) : input_(bytes) {
    system.debug = true;
    services.add(server);
    services.add(reminders);
    services.add(unlockMapAnimation_);
    services.add(catalogue_);
    center_.init();
    // These two modules belong to the session and not to the center, so their handlers are hooked
    // up here after init().
    listenWith(activities_);
    listenWith(shares_);
    for (const char* event : {"PlayerData.AccountAttributeNtf", "on_week_free_skill_change",
                              "ON_HEAD_FRAME_CHANGED", "ON_RANK_DATA_RECV_FINISH", "Push.TutorialCorvak"}) {
      // A module that raises one of these may be halfway through a change, which is where a nested
      // step is most telling.
      events.registerEvent(event, this, reenter_);
    }
  }

  void play() {
    while (!input_.isSpent()) step();
    desktop::reportState(center_, reminders, console);
  }

 private:
  template <class Module>
  void listenWith(Module& unregistered) {
    for (const auto& handler : data::handlersOf(unregistered)) {
      center_.addNtfListener(handler.ntfId, this, handler.call);
    }
  }

  // The answer comes before send() returns, possibly after a nested step, so a caller meets its
  // own callback while it is still sending.
  void send(int /*messageId*/, const Value& /*request*/, std::function<void()> onReply) override {
    reenter_({});
    onReply();
  }

  void step() {
    static const auto names = app::test::notificationNames();
    // The 12 choices past the names lead to the queries below. A choice is one byte, so
    // names.size() + 12 must stay within 256 for all of them to be reachable.
    const std::size_t choice = input_.choose(names.size() + 12);
    if (choice < names.size()) {
      server.notify(names[choice], input_.make(names[choice]));
      return;
    }
    // Both numbers are drawn in statements of their own, since the order in which arguments are
    // evaluated is not fixed and the same bytes must give the same run.
    const std::int64_t a = input_.integer();
    const std::int64_t b = input_.integer();
    switch (input_.choose(6)) {
      case 0:
        logOut();
        activities_.clear();
        shares_.clear();
        break;
      case 1:
        askPlayer(*center_.getPlayerData(), a, b);
        break;
      case 2:
        askWeek(*center_.getWeekGameData(), a);
        break;
      case 3:
        askMail(*center_.getMailData(), a, b);
        break;
      case 4:
        askRanks(*center_.getRankData(), a, b);
        break;
      default:
        askTheRest(a, b);
    }
  }

  void askPlayer(data::PlayerData& player, std::int64_t a, std::int64_t b) {
    use(player.getAttribute(a), player.getLoginConfig(a), player.getStoreScore(),
        player.getStoreLotteryTicket(), player.isGroundGlassSwitchOpen(), player.isKiwaVip(),
        player.isSuperKiwaVip(), player.getRedpointData(a, b), player.getActivityDiscountData2(a),
        player.getActivityDiscountData2(a, b, b, b, b), player.getPropDiscount(a, b),
        player.getStageExpUpValue(), player.judgeNowTimeInCyctime(a, input_.text(), input_.text()));
    player.updateExtraRewardEndTime(a);
    player.setCommentGuideFinish();
  }

  void askWeek(data::WeekGameData& week, std::int64_t a) {
    use(week.getTotalStarNum(), week.hasLotteryDrawCount(), week.getLastWeekCollectStarRewardId(),
        week.getShareCount(), week.isStageGameGetTicketChanceOver(), week.getServerMoniTime(),
        week.getWeekUrlByIndex(Value(a).smallInteger().value_or(0)));
    week.setSvrTime(a);
    week.setShareCount(a);
    week.setWeeklyMatchTicketCount(a);
    week.setHasGetWeeklyRankReward();
  }

  void askMail(data::MailData& mail, std::int64_t type, std::int64_t id) {
    mail.SaveMailGetCountRes(input_.make("mailCountAnswer"));
    mail.CollectBatchProcessSysMails();
    use(mail.GetMergedFriendMails(), mail.GetNewMailCount(), mail.GetMailCountByType(type),
        mail.GetMailInfoByMailId(type, id), mail.GetNextBatchProcessSysMail(),
        mail.IsSystemMailBatchProcess());
    mail.DeleteMailInfo(type, id);
    // Clearing on one id alone lets friend mails pile up over several steps.
    if (id == 0) mail.ClearAllFriendMails();
  }

  void askRanks(data::RankData& ranks, std::int64_t a, std::int64_t b) {
    const std::string openid = input_.text();
    // The same list becomes the member actRankInfo and the argument, so both ways of holding ranks
    // are filled.
    if (input_.choose(2) == 1) ranks.addStageRank(a, ranks.actRankInfo = input_.make("RankScoredata[]"));
    ranks.updateLocalStageRank(a, b);
    ranks.forEachRankItem(a, reenter_);
    // The session passes itself as the controller, so a request made here arrives at send() above.
    ranks.getBaseInfo2(*this, openid, reenter_);
    use(ranks.getRankPage(a, b), ranks.getStageRankData(openid), ranks.updateSendHeartCD(openid, a),
        ranks.getVipInfo(openid), ranks.getGameCenterStatus(openid), ranks.isActMonthAllPass(a),
        ranks.getRankAmount(), ranks.getActRewardIdByRank(a), ranks.getActAvatarDressData(a),
        ranks.getExtraActAvatarDressData(a), ranks.getActRankInfo(a), ranks.getSelfActRankIndex(),
        ranks.is_self_in_stagerank(a));
  }

  void askTheRest(std::int64_t a, std::int64_t b) {
    center_.getQuestData()->forEachData(reenter_);
    use(center_.getQuestData()->_getDataByType(a), center_.getQuestData()->getQuestDataID(a),
        center_.getRewardData()->getRewardInfo(a, b), center_.getDoraonData()->getFragmentData(),
        activities_.getItemInfo(a), shares_.GetShareType(a));
    // A jump of 0 to 255 * 12345 = 3147975 seconds, about 36 days, so a few steps can cross a
    // change to or from summer time.
    clock.advance(static_cast<double>(input_.choose(256)) * 12'345);
  }

  /// The answers do not matter, only that the calls come back.
  static void use(const auto&... /*answers*/) {}

  RecordMaker input_;
  desktop::UnlockMapAnimation unlockMapAnimation_{log};
  desktop::Catalogue catalogue_;
  data::DataCenter center_{platform};
  data::ActivityData activities_{log};
  data::ShareData shares_{log};
  bool isInsideACall_ = false;
  const app::platform::RecordHandler reenter_ = [this](const Value& /*record*/) {
    // Only a 3 out of 0 to 3 goes on, and the flag is exchanged only then, so a refused call
    // leaves it alone. A call during a nested step returns here, which keeps the nesting to one
    // level. With the bytes spent, choose() gives 0 and nothing nests.
    if (input_.choose(4) != 3 || std::exchange(isInsideACall_, true)) return;
    step();
    isInsideACall_ = false;
  };
};

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Static, so the zone is set once and holds for all inputs of the process.
  static const app::test::TimeZone withDaylightSaving("CET-1CEST,M3.5.0,M10.5.0/3");
  // A fresh session for each input, destroyed at the end of this statement, keeps one input's
  // state out of the next, so a failure can be repeated from its bytes alone.
  fuzz::Session({bytes, size}).play();
  return 0;
}
