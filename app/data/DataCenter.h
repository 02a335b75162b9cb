/// The owner of the player's data modules. It hands each numbered notification to the modules that handle it,
/// in registry order, and then to the listeners; on logout it clears the modules.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/data/DoraonData.h"
#include "app/data/DumpData.h"
#include "app/data/GuestBindData.h"
#include "app/data/Handlers.h"
#include "app/data/Listeners.h"
#include "app/data/MailData.h"
#include "app/data/PetData.h"
#include "app/data/PlayerData.h"
#include "app/data/PushData.h"
#include "app/data/QuestData.h"
#include "app/data/RankData.h"
#include "app/data/RewardData.h"
#include "app/data/ShopData.h"
#include "app/data/WeekGameData.h"
#include "app/platform/Platform.h"

namespace app::data {

class DataCenter {
 public:
  explicit DataCenter(const platform::Platform& platform) : platform_(platform) {}
  ~DataCenter();
  static DataCenter& getInstance();

  /// Creates and binds the modules, once. The "Network", "Push" and "UnlockMapAnimo" services must be
  /// registered by then.
  void init();
  /// Stops listening for the logout, for good. Notifications are still dispatched.
  void shutdown();

  // All null before init(), and the same objects ever after.
  PersistentBase* getDataModuleByName(std::string_view name) const;
  PlayerData* getPlayerData() const { return find<PlayerData>("PlayerData"); }
  ShopData* getShopData() const { return find<ShopData>("ShopData"); }
  RankData* getRankData() const { return find<RankData>("RankData"); }
  MailData* getMailData() const { return find<MailData>("MailData"); }
  PetData* getPetData() const { return find<PetData>("PetData"); }
  QuestData* getQuestData() const { return find<QuestData>("QuestData"); }
  RewardData* getRewardData() const { return find<RewardData>("RewardData"); }
  DumpData* getDumpData() const { return find<DumpData>("DumpData"); }
  DoraonData* getDoraonData() const { return find<DoraonData>("DoraonData"); }
  WeekGameData* getWeekGameData() const { return find<WeekGameData>("WeekGameData"); }
  PushData* getPushData() const { return find<PushData>("PushData"); }
  GuestBindData* getGuestBindData() const { return find<GuestBindData>("GuestBindData"); }

  void addNtfListener(int ntfId, platform::Owner owner, const Listener& listener);
  void removeNtfListener(int ntfId, platform::Owner owner, const Listener& listener);
  /// A bare function would become a new Listener here, and so match none that was added.
  void removeNtfListener(int, platform::Owner, std::invocable<const Value&> auto) = delete;
  void removeAllNtfListenersOnObj(platform::Owner owner);

  static std::optional<int> getNtfId(std::string_view name) { return zint::numberOf(name); }

  // These take a handle of their own: the caller's may lie in a module, where a handler or a logout drops it.
  /// Calls that one handler, if it exists, and no listener.
  void dipatchData(std::string_view moduleName, std::string_view ntfName, Value data);
  void onNtf(int ntfId, Value record);

  // Save files. Nothing in this layer calls these by itself.
  std::string getPersistentFilePath(const PersistentBase& module) const;
  void persistentAllData();
  /// A failed write is logged and leaves the module dirty.
  void persistentToFile(PersistentBase& module);
  void loadAllPersistentData();
  void loadFromPersistentFile(PersistentBase& module);

 private:
  struct Binding {
    std::string_view moduleName;
    Handler handler;
  };

  template <class Module>
  Module* find(std::string_view name) const {
    return static_cast<Module*>(getDataModuleByName(name));
  }

  void bindDataNotifys();
  template <class Module, class... Needs>
  void addDataModule(std::string_view name, Needs&... needs);
  void registerNtf(int ntfId);
  bool hasRegisteredNtf(int ntfId) const { return registeredNtfId_.contains(ntfId); }
  void markRegisteredNtf(int ntfId) { registeredNtfId_.insert(ntfId); }
  void registerOnLogout();
  void onLogout();
  void notifyDataModules(int ntfId, const Value& record);
  void notifyNtfListeners(int ntfId, const Value& record);

  const platform::Platform platform_;
  std::unordered_map<int, std::vector<Binding>> ntf2Names_;
  std::map<std::string_view, std::unique_ptr<PersistentBase>> dataModuleMap_;
  std::map<int, Listeners> listenersMap_;
  std::set<int> registeredNtfId_;
  bool isInit_ = false;
  platform::Lifetime lifetime_;
};

}  // namespace app::data
