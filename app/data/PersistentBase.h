/// The base of every data module: its name, its dirty flag with the save hooks, and the logout hook.
///
/// A module handles a numbered notification by having a public method named exactly like it, which takes the
/// decoded record. It keeps the records that it receives, not copies, and hands out those same records.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/value/Value.h"

namespace app::data {

class PersistentBase {
 public:
  PersistentBase() = default;
  PersistentBase(const PersistentBase&) = delete;
  PersistentBase& operator=(const PersistentBase&) = delete;
  virtual ~PersistentBase() = default;

  void setDirty(bool b) { isDataDirty_ = b; }
  bool isDirty() const { return isDataDirty_; }

  /// The table for the module's save file. With nothing, no file is written.
  virtual Value toSaveData() const { return {}; }
  virtual void loadFromSaveData(const Value& /*saveData*/) {}

  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }

  /// Has the data centre write the save file now. The flag stays set when there was something to save and it
  /// was not saved: the write failed, or no data centre holds this module.
  void persistImmediately() {
    if (persist_) {
      persist_();
    } else if (toSaveData().isNothing()) {
      setDirty(false);
    }
  }

  /// Called when the player logs out.
  virtual void clear() {}

 private:
  friend class DataCenter;

  bool isDataDirty_ = false;
  std::string name_;
  std::function<void()> persist_;
};

}  // namespace app::data
