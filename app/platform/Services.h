/// The client's service registry, and the services that this layer looks up in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/Callback.h"

namespace app::platform {

class Service {
 public:
  virtual ~Service() = default;
};

class ServiceManager {
 public:
  virtual ~ServiceManager() = default;

  /// The service, which lives for the rest of the run, or null.
  virtual Service* getService(std::string_view name) const = 0;

  /// The service under `S::kName`, which must be an `S`, or null.
  template <class S>
  S* get() const {
    return static_cast<S*>(getService(S::kName));
  }
};

class BagService : public Service {
 public:
  static constexpr std::string_view kName = "Bag";

  virtual std::vector<int> getCollectionItemIdList(int collectionId) const = 0;
  virtual std::int64_t getItemCount(int itemId) const = 0;
};

/// The push types that this layer names itself. Configured reminders bring their own numbers.
namespace EPushType {
inline constexpr std::int64_t UnlockMap = 2;
inline constexpr std::int64_t WeekAct = 3;
}  // namespace EPushType

/// Local notifications, each known by its type and tag.
class PushService : public Service {
 public:
  static constexpr std::string_view kName = "Push";

  virtual void registerLocalNotification(std::int64_t type, const std::string& tag,
                                         std::int64_t secondsFromNow, const std::string& text) = 0;
  virtual void cancelLocalNotifation(std::int64_t type, const std::string& tag) = 0;
  /// Withdraws every pending one, whoever registered it.
  virtual void cancelAllNotification() = 0;
};

class UnlockMapAnimoService : public Service {
 public:
  static constexpr std::string_view kName = "UnlockMapAnimo";

  /// Forgets that the map-unlock animation was already shown automatically.
  virtual void clear() = 0;
};

class NetworkService : public Service {
 public:
  static constexpr std::string_view kName = "Network";

  /// For the rest of the run, calls `fn` with each record of that named notification.
  virtual void bindNotify(const std::string& name, RecordHandler fn) = 0;
};

}  // namespace app::platform
