/*
 * Builds, once, a table from notification number to module handlers, and registers with the
 * protocol each number that a module or a listener wants. A record then comes in through onNtf(),
 * which walks that table and afterwards the listener list of the same number. A module's name ties
 * the rest together: it is the key of the module map, the tag on each binding and the stem of the
 * save file. Modules can be found only after init(), but listeners may be added earlier.
 */
#include "app/data/DataCenter.h"

#include <utility>

namespace app::data {

// The swap leaves a valid, empty listenersMap_, so a captured object that calls back to remove its
// listener finds nothing, while the other members still exist.
DataCenter::~DataCenter() {
  // The listeners go first: what they have captured may come back here from its destructor.
  const auto listeners = std::exchange(listenersMap_, {});
}

DataCenter& DataCenter::getInstance() {
  // Never destroyed: at exit what the listeners have captured would outlive the game it belongs to.
  static auto* const instance = new DataCenter(platform::installed());
  return *instance;
}

void DataCenter::init() {
  // The flag is set before the work. A second run would replace each module in the map and leave
  // the old bindings calling destroyed objects.
  if (std::exchange(isInit_, true)) return;
  bindDataNotifys();
  registerOnLogout();
}

void DataCenter::shutdown() {
  platform_.events.unRegisterEventsOfRef(this);
  platform_.scheduler.unScheduleAllOfRef(this);
}

// The name is stored as a view, both as map key and in each binding, so it must outlive the
// instance; string literals do.
template <class Module, class... Needs>
void DataCenter::addDataModule(std::string_view name, Needs&... needs) {
  auto module = std::make_unique<Module>(needs...);
  // The module lives on the heap, so this reference, which the save callback and the handlers
  // capture, stays valid when the pointer moves into the map.
  Module& added = *module;
  added.setName(std::string(name));
  added.persist_ = [this, &added] { persistentToFile(added); };
  dataModuleMap_[name] = std::move(module);
  for (const Handler& handler : handlersOf(added)) {
    ntf2Names_[handler.ntfId].push_back({name, handler});
    registerNtf(handler.ntfId);
  }
}

/// The DataModuleRegistry. Its order is the order in which modules see a notification.
void DataCenter::bindDataNotifys() {
  const platform::Platform& client = platform_;
  // Each name must stay paired with the type its getter in the header asks for, because find()
  // casts with static_cast and checks nothing.
  addDataModule<PlayerData>("PlayerData", client.clock, client.system, client.events, client.log);
  addDataModule<ShopData>("ShopData");
  addDataModule<RankData>("RankData", client.services, client.player, client.screens, client.events,
                          client.log);
  addDataModule<MailData>("MailData", client.protocol, client.mailUtil, client.clock, client.log);
  addDataModule<PetData>("PetData", client.events, client.log);
  addDataModule<QuestData>("QuestData");
  addDataModule<RewardData>("RewardData");
  addDataModule<DumpData>("DumpData", client.system, client.screens);
  addDataModule<DoraonData>("DoraonData", client.services);
  addDataModule<WeekGameData>("WeekGameData", client.clock, client.log);
  addDataModule<PushData>("PushData", client.services, client.clock, client.screens, client.events,
                          client.log);
  addDataModule<GuestBindData>("GuestBindData");
}

void DataCenter::registerNtf(int ntfId) {
  if (hasRegisteredNtf(ntfId)) return;
  markRegisteredNtf(ntfId);
  // The callback looks handlers and listeners up when a record arrives, so one registration also
  // serves listeners added later.
  platform_.protocol.reg_ntf(ntfId,
                             lifetime_.guard([this, ntfId](const Value& record) { onNtf(ntfId, record); }));
}

void DataCenter::registerOnLogout() {
  const auto onRpcService = [this](const Value& args) {
    if (args["cmd"] == "on_logout") onLogout();
  };
  platform_.events.registerEvent("rpc_service", this, lifetime_.guard(onRpcService));
}

void DataCenter::onLogout() {
  // Clears in order of name, not of registration, and keeps the objects themselves, so pointers
  // from the getters remain valid.
  for (const auto& [name, module] : dataModuleMap_) module->clear();
}

PersistentBase* DataCenter::getDataModuleByName(std::string_view name) const {
  const auto found = dataModuleMap_.find(name);
  return found == dataModuleMap_.end() ? nullptr : found->second.get();
}

void DataCenter::addNtfListener(int ntfId, platform::Owner owner, const Listener& listener) {
  registerNtf(ntfId);
  listenersMap_[ntfId].add(owner, listener);
}

void DataCenter::removeNtfListener(int ntfId, platform::Owner owner, const Listener& listener) {
  const auto found = listenersMap_.find(ntfId);
  if (found != listenersMap_.end()) found->second.remove(owner, listener);
}

void DataCenter::removeAllNtfListenersOnObj(platform::Owner owner) {
  for (auto& [ntfId, listeners] : listenersMap_) listeners.remove(owner);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void DataCenter::dipatchData(std::string_view moduleName, std::string_view ntfName, Value data) {
  const auto ntfId = getNtfId(ntfName);
  const auto found = ntfId ? ntf2Names_.find(*ntfId) : ntf2Names_.end();
  if (found == ntf2Names_.end()) return;
  for (const Binding& binding : found->second) {
    // The table is keyed by number alone, so the name is compared too: constants of equal value
    // would share an entry.
    if (binding.moduleName == moduleName && binding.handler.ntfName == ntfName) binding.handler.call(data);
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void DataCenter::onNtf(int ntfId, Value record) {
  // Modules come first, so a listener that reads a module sees the state after this record.
  notifyDataModules(ntfId, record);
  notifyNtfListeners(ntfId, record);
}

void DataCenter::notifyDataModules(int ntfId, const Value& record) {
  const auto found = ntf2Names_.find(ntfId);
  if (found == ntf2Names_.end()) return;
  for (const Binding& binding : found->second) binding.handler.call(record);
}

void DataCenter::notifyNtfListeners(int ntfId, const Value& record) {
  const auto found = listenersMap_.find(ntfId);
  if (found != listenersMap_.end()) found->second.notify(record);
}

std::string DataCenter::getPersistentFilePath(const PersistentBase& module) const {
  return platform_.files.writablePath() + "PersistentData/" + module.getName() + ".dat";
}

void DataCenter::persistentAllData() {
  for (const auto& [name, module] : dataModuleMap_) {
    if (module->isDirty()) persistentToFile(*module);
  }
}

void DataCenter::persistentToFile(PersistentBase& module) {
  const Value table = module.toSaveData();
  // A module with nothing to save counts as saved: no write is tried and an existing file stays as
  // it is.
  if (table.isNothing() || platform_.files.writeTableToFile(getPersistentFilePath(module), table)) {
    module.setDirty(false);
  } else {
    platform_.log.print(module.getName() + "'s persistent file could not be written.");
  }
}

void DataCenter::loadAllPersistentData() {
  for (const auto& [name, module] : dataModuleMap_) loadFromPersistentFile(*module);
}

void DataCenter::loadFromPersistentFile(PersistentBase& module) {
  const Value table = platform_.files.readTableFromFile(getPersistentFilePath(module));
  if (table.isNothing()) {
    platform_.log.print(module.getName() + "'s persistent file not found.");
    return;
  }
  platform_.log.print("Load " + module.getName() + "'s persistent file success.");
  module.loadFromSaveData(table);
}

}  // namespace app::data
