/// The base of models whose fields are declared in a schema. It fills them from a record, converting and
/// testing each value, and gives every field its accessors.
///
///     class Hero : public BaseModel {
///      public:
///       Hero(const Value& record, platform::Log& log)
///           : BaseModel("Hero", {{"hp", {"HP", Type::number, 100}}}, log) {
///         init(record);
///       }
///     };
///     hero.setter("setHp")(Value(80));
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "app/platform/Log.h"
#include "app/value/Value.h"

namespace app::data_model {

class BaseModel {
 public:
  enum class Type { number, string, boolean, table, function };

  /// What a field holds. No record carries a function, so one comes only from a default or a setter.
  using Property = std::variant<Value, std::function<Value(const Value&)>>;
  using Setter = std::function<void(const Property&)>;
  using Getter = std::function<Property()>;

  struct SchemaEntry {
    std::string incomingName;
    Type type;
    /// Nothing for no default; a value, which each model copies deeply; or a function that makes one.
    std::variant<Value, std::function<Property()>> byDefault = Value();
  };
  using Schema = std::map<std::string, SchemaEntry>;

  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;
  virtual ~BaseModel() = default;

  /// Stores, through the setters, each field that the record has. A missing field keeps its value, or gets
  /// its default if it has none yet. A value of the wrong kind is logged and skipped.
  virtual BaseModel& setProperties(const Value& properties);
  /// Puts the defaults straight back into their slots. A field without one keeps its value.
  virtual void reset();

  /// A field `hp` has "setHp" and "getHp", or "isHp" for a boolean. Empty for any other name.
  Setter setter(const std::string& name) const;
  Getter getter(const std::string& name) const;

 protected:
  BaseModel(std::string className, Schema schema, platform::Log& log);

  /// The first filling. A derived constructor calls it last, when its own members and overrides are ready.
  void init(const Value& properties);

  /// Before init(): a derived class's own accessor, in place of the one that would be made.
  void defineSetter(const std::string& name, Setter function) { setters_[name] = std::move(function); }
  void defineGetter(const std::string& name, Getter function) { getters_[name] = std::move(function); }
  Property& slot(const std::string& field) { return slots_[field]; }

 private:
  void makeAccessors(const std::string& field, Type type);
  void setProperty(const std::string& field, const SchemaEntry& entry, const Value& incoming);

  std::string className_;
  Schema schema_;
  platform::Log& log_;
  std::map<std::string, Property> slots_;
  std::map<std::string, Setter> setters_;
  std::map<std::string, Getter> getters_;
};

}  // namespace app::data_model
