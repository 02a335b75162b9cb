#include <memory>

#include "app/data/DataCenter.h"
#include "tests/data/Session.h"

namespace app::test {
namespace {

using data::DataCenter;
using data::Listener;
using data::PersistentBase;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::UnorderedElementsAre;

using DataCenterTest = Session;

constexpr int kUnhandled = zint::CS_SHARE_SCENES_TYPE_NTF;
const int kScreen = 0;
const int kOtherScreen = 0;

TEST(ProtocolConstants, AreDistinctWithinEachGroup) {
  for (const std::string_view group :
       {"_NTF", "CS_MAIL_TYPE_", "ATTR_", "LC_", "TEAM_TYPE_", "NQT_", "NEWRANKTYPE_"}) {
    std::map<int, int> uses;
    for (const auto& [name, number] : zint::zint_macros) {
      if (name.starts_with(group) || name.ends_with(group)) ++uses[number];
    }
    EXPECT_GT(uses.size(), 1U) << group;
    EXPECT_THAT(uses, Each(Pair(testing::_, 1))) << group;
  }
  EXPECT_EQ(DataCenter::getNtfId("CS_MAIL_LIST_NTF"), zint::CS_MAIL_LIST_NTF);
  EXPECT_EQ(DataCenter::getNtfId("CS_NO_SUCH_NTF"), std::nullopt);
}

TEST(Handlers, AreTheOwnMethodsNamedLikeAMessage) {
  struct Base {
    void CS_COMMENT_NTF(const Value& /*record*/) {}
  };
  struct Module : Base {
    void CS_MAIL_LIST_NTF(const Value& record) { received = record; }
    void CS_NO_SUCH_NTF(const Value& /*record*/) {}
    void ATTR_ITEM(const Value& /*record*/) {}
    Value CS_RED_POINT_NTF;
    Value received;
  } module;

  const auto handlers = data::handlersOf(module);
  ASSERT_EQ(handlers.size(), 1U);
  EXPECT_EQ(handlers[0].ntfId, zint::CS_MAIL_LIST_NTF);
  handlers[0].call(7);
  EXPECT_EQ(module.received, 7);
}

TEST_F(DataCenterTest, HoldsTheTwelveModulesUnderTheirNames) {
  const auto expect = [&](const std::string& name, auto* module, std::size_t handlers) {
    ASSERT_NE(module, nullptr) << name;
    EXPECT_EQ(center.getDataModuleByName(name), module) << name;
    EXPECT_EQ(module->getName(), name);
    EXPECT_EQ(data::handlersOf(*module).size(), handlers) << name;
  };
  expect("PlayerData", center.getPlayerData(), 12);
  expect("ShopData", center.getShopData(), 2);
  expect("RankData", center.getRankData(), 10);
  expect("MailData", center.getMailData(), 1);
  expect("PetData", center.getPetData(), 13);
  expect("QuestData", center.getQuestData(), 2);
  expect("RewardData", center.getRewardData(), 1);
  expect("DumpData", center.getDumpData(), 2);
  expect("DoraonData", center.getDoraonData(), 2);
  expect("WeekGameData", center.getWeekGameData(), 9);
  expect("PushData", center.getPushData(), 2);
  expect("GuestBindData", center.getGuestBindData(), 1);
  for (const char* name : {"ActivityData", "ShareData", ""}) {
    EXPECT_EQ(center.getDataModuleByName(name), nullptr) << name;
  }
}

TEST(DataCenterInit, CreatesAndSubscribesOnce) {
  struct CountingLink : desktop::ServerLink {
    void reg_ntf(int id, platform::RecordHandler /*fn*/) override { ++subscriptions[id]; }
    std::map<int, int> subscriptions;
  } link;
  TestPlatform t;
  DataCenter center({t.clock, t.files, t.log, link, t.events, t.scheduler, t.services, t.system, t.system,
                     t.screens, t.screens, t.launcher});
  EXPECT_EQ(center.getPlayerData(), nullptr);
  EXPECT_THAT(link.subscriptions, IsEmpty());

  center.addNtfListener(zint::CS_MAIL_LIST_NTF, &kScreen, [](const Value&) {});
  center.init();
  const auto* const player = center.getPlayerData();
  center.init();
  EXPECT_EQ(center.getPlayerData(), player);
  EXPECT_EQ(link.subscriptions.size(), 51U);

  for (int i = 0; i < 2; ++i) {
    center.addNtfListener(kUnhandled, &kScreen, [](const Value&) {});
    center.removeAllNtfListenersOnObj(&kScreen);
  }
  EXPECT_EQ(link.subscriptions.size(), 52U);
  EXPECT_THAT(link.subscriptions, Each(Pair(testing::_, 1)));
}

TEST_F(DataCenterTest, HandsOneRecordToTheModulesInOrderAndThenToTheListeners) {
  const Value record = json(R"({"attribute": {"count": 1, "value": [
      {"type": {"const": "ATTR_WEEKLYMATCH_DATA"}, "value": {"sharecount": 4}}]}})");
  Lines seen;
  const auto look = [&](const std::string& when) {
    seen.push_back(when + ' ' +
                   describe(center.getPlayerData()->getAttribute(zint::ATTR_WEEKLYMATCH_DATA)["sharecount"]) +
                   ' ' + describe(center.getWeekGameData()->getWeekMatchData()["sharecount"]));
  };
  events.registerEvent("PlayerData.AccountAttributeNtf", &kScreen, [&](const Value&) { look("event"); });
  center.addNtfListener(zint::CS_ACCOUNT_ATTRIBUTE_NTF, &kScreen, [&](const Value& received) {
    EXPECT_EQ(received, record);
    look("listener");
  });

  send("CS_ACCOUNT_ATTRIBUTE_NTF", record);
  EXPECT_THAT(seen, ElementsAre("event 4 nothing", "listener 4 4"));
}

TEST_F(DataCenterTest, DispatchesToOneHandlerOnRequest) {
  center.addNtfListener(zint::CS_WEEK_MATCH_TICKET_INFO_NTF, &kScreen, [](const Value&) { ADD_FAILURE(); });
  const Value record = Value::record();
  center.dipatchData("WeekGameData", "CS_WEEK_MATCH_TICKET_INFO_NTF", record);

  const std::pair<const char*, const char*> missing[] = {{"NoSuchData", "CS_WEEK_MATCH_TICKET_INFO_NTF"},
                                                         {"ShopData", "CS_WEEK_MATCH_TICKET_INFO_NTF"},
                                                         {"PlayerData", "CS_NO_SUCH_NTF"},
                                                         {"PlayerData", "CS_MAIL_TYPE_SYSTEM"}};
  for (auto [module, handler] : missing) center.dipatchData(module, handler, record);

  EXPECT_EQ(center.getWeekGameData()->getWeekMatchTicketInfo(), record);
  EXPECT_NE(center.getPlayerData()->getWeekGameTicketInfo(), record);
}

TEST_F(DataCenterTest, ReplaysARecordThatOnlyTheModuleHolds) {
  auto& pets = *center.getPetData();
  sendJson("CS_PET_LIST_NTF", R"({"CurPage": 0, "CurCount": 1, "PetList": [{"PetID": 3}]})");
  center.onNtf(zint::CS_PET_LIST_NTF, pets.cs_pet_list_ntfs->at(0));
  center.dipatchData("PetData", "CS_PET_LIST_NTF", pets.cs_pet_list_ntfs->at(0));
  EXPECT_THAT(*pets.backpack.pets, ElementsAre(Key(3)));
}

struct NtfListeners : Session {
  Listener named(const std::string& name) {
    return [this, name](const Value&) { calls.push_back(name); };
  }

  Lines dispatch(const std::string& name = "CS_SHARE_SCENES_TYPE_NTF") {
    sendJson(name, "{}");
    return std::exchange(calls, {});
  }

  Lines calls;
};

template <class Function>
constexpr bool kIsRemovable = requires(DataCenter& center, Function f) {
  center.removeNtfListener(0, nullptr, f);
};
static_assert(kIsRemovable<Listener> && !kIsRemovable<platform::RecordHandler>);

TEST_F(NtfListeners, AreHeldOnceForEachOwnerUntilRemoved) {
  const Listener a = named("a");
  center.addNtfListener(kUnhandled, &kScreen, a);
  center.addNtfListener(kUnhandled, &kScreen, a);
  center.addNtfListener(kUnhandled, &kOtherScreen, a);
  center.addNtfListener(kUnhandled, &kScreen, named("b"));
  center.addNtfListener(zint::CS_COMMENT_NTF, &kScreen, a);
  EXPECT_THAT(dispatch(), UnorderedElementsAre("a", "a", "b"));

  center.removeNtfListener(kUnhandled, &kScreen, a);
  center.removeNtfListener(zint::CS_RED_POINT_NTF, &kOtherScreen, a);
  logOut();
  EXPECT_THAT(dispatch(), UnorderedElementsAre("a", "b"));
  EXPECT_THAT(dispatch("CS_COMMENT_NTF"), ElementsAre("a"));

  center.removeAllNtfListenersOnObj(&kScreen);
  EXPECT_THAT(dispatch(), ElementsAre("a"));
  EXPECT_THAT(dispatch("CS_COMMENT_NTF"), IsEmpty());
}

TEST_F(NtfListeners, MayAddAndRemoveDuringADispatch) {
  // Its captures are read after it has removed itself.
  center.addNtfListener(kUnhandled, &kScreen, [this, name = std::string(40, 'x')](const Value&) {
    center.removeAllNtfListenersOnObj(&kScreen);
    center.addNtfListener(kUnhandled, &kOtherScreen, named("added"));
    calls.push_back(name.substr(0, 1));
  });
  center.addNtfListener(kUnhandled, &kScreen, named("removed"));
  center.addNtfListener(kUnhandled, &kOtherScreen, named("kept"));

  EXPECT_THAT(dispatch(), ElementsAre("x", "kept"));
  EXPECT_THAT(dispatch(), ElementsAre("kept", "added"));
}

TEST_F(NtfListeners, MayDispatchAndLogOutDuringADispatch) {
  center.addNtfListener(zint::CS_YK_BIND_NTF, &kScreen, [this](const Value& record) {
    if (record["n"] == 1) sendJson("CS_YK_BIND_NTF", R"({"n": 2})");
    logOut();
  });
  center.addNtfListener(zint::CS_YK_BIND_NTF, &kScreen,
                        [this](const Value& record) { calls.push_back(describe(record["n"])); });

  sendJson("CS_YK_BIND_NTF", R"({"n": 1})");
  EXPECT_THAT(calls, ElementsAre("2", "1"));
  EXPECT_EQ(center.getGuestBindData()->getGeustBindData(), Value());
}

TEST(NtfListenerOwner, MayRemoveItselfFromItsDestructor) {
  struct Screen {
    ~Screen() {
      center.removeAllNtfListenersOnObj(this);
      ++closed;
    }
    DataCenter& center;
    int& closed;
  };
  TestPlatform t;
  int closed = 0;
  {
    DataCenter center(t.platform);
    const auto open = [&](int ntfId) -> platform::Owner {
      const auto screen = std::make_shared<Screen>(center, closed);
      center.addNtfListener(ntfId, screen.get(), [screen](const Value&) {});
      return screen.get();
    };
    center.removeAllNtfListenersOnObj(open(1));
    EXPECT_EQ(closed, 1);
    for (const int ntfId : {1, 2, 3}) open(ntfId);
  }
  EXPECT_EQ(closed, 4);
}

TEST_F(DataCenterTest, ClearsOnLogoutAloneAndNotAfterShutdown) {
  const auto* const binding = center.getGuestBindData();
  const Value record = sendJson("CS_YK_BIND_NTF", "{}");
  for (const char* args : {"null", "{}", R"({"cmd": "on_login"})", R"("on_logout")"}) {
    events.deliver("rpc_service", json(args));
    EXPECT_EQ(binding->getGeustBindData(), record) << args;
  }
  logOut();
  EXPECT_EQ(center.getGuestBindData(), binding);
  EXPECT_EQ(binding->getGeustBindData(), Value());

  center.shutdown();
  center.init();
  send("CS_YK_BIND_NTF", record);
  logOut();
  EXPECT_EQ(binding->getGeustBindData(), record);
}

TEST(DataCenterLifetime, ItsSubscriptionsFallSilentWithIt) {
  TestPlatform t;
  auto center = std::make_unique<DataCenter>(t.platform);
  center->init();
  center.reset();
  t.log.lines.clear();

  t.server.notify("CS_MAIL_LIST_NTF", Value::record());
  t.logOut();
  EXPECT_THAT(t.log.lines, IsEmpty());
}

using SaveFiles = Session;

TEST_F(SaveFiles, AreWrittenForDirtyModulesThatHaveATable) {
  PersistentBase* const dirty[] = {center.getShopData(), center.getMailData()};
  for (auto* module : dirty) module->setDirty(true);
  logOut();
  EXPECT_THAT(files.tables, IsEmpty());

  center.persistentAllData();
  ASSERT_THAT(files.tables, ElementsAre(Key("/writable/PersistentData/ShopData.dat")));
  EXPECT_EQ(describe(files.tables.begin()->second), R"({test_string: "this is ShopData"})");
  for (const auto* module : dirty) EXPECT_FALSE(module->isDirty()) << module->getName();

  center.getPlayerData()->persistImmediately();
  EXPECT_EQ(describe(files.tables["/writable/PersistentData/PlayerData.dat"]),
            describe(json(R"({"test_string": "this is name!!", "test_number": 18, "test_boolean": true,
                              "test_array": [1, 2, 3, 4, 5], "test_table": {"a": 1, "b": "2", "c": 3}})")));
}

TEST_F(SaveFiles, AFailedWriteIsLoggedAndLeavesTheModuleDirty) {
  PersistentBase& shop = *center.getShopData();
  const std::function<void()> ways[] = {[&] { center.persistentAllData(); },
                                        [&] { shop.persistImmediately(); }};
  for (const auto& save : ways) {
    log.lines.clear();
    shop.setDirty(true);
    files.isFull = true;
    save();
    EXPECT_TRUE(shop.isDirty());
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("ShopData")));

    files.isFull = false;
    save();
    EXPECT_FALSE(shop.isDirty());
  }
}

TEST_F(SaveFiles, AreHandedToTheirModulesWhenFound) {
  struct Notes : PersistentBase {
    void loadFromSaveData(const Value& saveData) override { loaded = saveData; }
    Value loaded = "untouched";
  } notes;
  notes.setName("Notes");
  center.loadFromPersistentFile(notes);
  EXPECT_EQ(notes.loaded, "untouched");
  const Value table = files.tables["/writable/PersistentData/Notes.dat"] = Value::record();
  center.loadFromPersistentFile(notes);
  EXPECT_EQ(notes.loaded, table);

  log.lines.clear();
  center.getShopData()->persistImmediately();
  center.loadAllPersistentData();
  EXPECT_EQ(log.lines.size(), 12U);
  EXPECT_THAT(log.lines, Contains("Load ShopData's persistent file success."));
  EXPECT_THAT(log.lines, Contains("MailData's persistent file not found."));
}

TEST(LooseModule, StaysDirtyOnlyWhenItHasSomethingToSave) {
  data::GuestBindData withoutTable;
  data::ShopData withTable;
  for (auto* module : std::initializer_list<PersistentBase*>{&withoutTable, &withTable}) {
    EXPECT_EQ(module->getName(), "");
    module->setDirty(true);
    module->persistImmediately();
  }
  EXPECT_FALSE(withoutTable.isDirty());
  EXPECT_TRUE(withTable.isDirty());
}

}  // namespace
}  // namespace app::test
