#include "app/data_model/BaseModel.h"

#include <utility>

namespace app::data_model {
namespace {

using Type = BaseModel::Type;

std::string typeName(Type type) {
  constexpr const char* kNames[] = {"number", "string", "boolean", "table", "function"};
  return kNames[static_cast<int>(type)];
}

std::string typeNameOf(const Value& value) {
  constexpr const char* kNameOfKind[] = {"nothing", "boolean", "number", "number",
                                         "string",  "table",   "table"};
  return kNameOfKind[static_cast<int>(value.kind())];
}

bool isTable(const Value& value) { return value.isRecord() || value.isList(); }

bool isEmpty(const BaseModel::Property& property) {
  const auto* value = std::get_if<Value>(&property);
  return value && value->isNothing();
}

std::string accessorName(const std::string& prefix, std::string field) {
  if (!field.empty() && field[0] >= 'a' && field[0] <= 'z') {
    field[0] = static_cast<char>(field[0] - 'a' + 'A');
  }
  return prefix + field;
}

Value converted(const Value& value, Type type) {
  if (type == Type::boolean) return value == Value(true) || value == "true";
  if (type != Type::number || value.kind() == Value::Kind::Real) return value;
  if (const auto integer = value.integer()) return *integer;
  if (const auto real = value.number()) return *real;
  return {};
}

Value deepCopy(const Value& value) {
  if (!isTable(value)) return value;
  Value copy = value.isList() ? Value::list() : Value::record();
  for (const Value& item : value.items()) copy.append(deepCopy(item));
  for (const auto& [name, field] : value.fields()) copy.set(name, deepCopy(field));
  return copy;
}

bool hasDefault(const BaseModel::SchemaEntry& entry) {
  const auto* value = std::get_if<Value>(&entry.byDefault);
  return !value || !value->isNothing();
}

BaseModel::Property makeDefault(const BaseModel::SchemaEntry& entry) {
  if (const auto* value = std::get_if<Value>(&entry.byDefault)) return deepCopy(*value);
  return std::get<std::function<BaseModel::Property()>>(entry.byDefault)();
}

}  // namespace

BaseModel::BaseModel(std::string className, Schema schema, platform::Log& log)
    : className_(std::move(className)), schema_(std::move(schema)), log_(log) {
  for (const auto& [field, entry] : schema_) makeAccessors(field, entry.type);
}

void BaseModel::init(const Value& properties) { setProperties(properties.orEmptyRecord()); }

BaseModel& BaseModel::setProperties(const Value& properties) {
  if (!isTable(properties)) {
    log_.print(className_ + ":setProperties() - invalid properties");
    return *this;
  }
  for (const auto& [field, entry] : schema_) setProperty(field, entry, properties[entry.incomingName]);
  return *this;
}

void BaseModel::reset() {
  for (const auto& [field, entry] : schema_) {
    if (hasDefault(entry)) slot(field) = makeDefault(entry);
  }
}

BaseModel::Setter BaseModel::setter(const std::string& name) const {
  return setters_.contains(name) ? setters_.at(name) : nullptr;
}

BaseModel::Getter BaseModel::getter(const std::string& name) const {
  return getters_.contains(name) ? getters_.at(name) : nullptr;
}

void BaseModel::makeAccessors(const std::string& field, Type type) {
  defineSetter(accessorName("set", field), [this, field](const Property& value) { slot(field) = value; });
  defineGetter(accessorName(type == Type::boolean ? "is" : "get", field),
               [this, field] { return slot(field); });
}

void BaseModel::setProperty(const std::string& field, const SchemaEntry& entry, const Value& incoming) {
  const Setter store = setter(accessorName("set", field));
  if (incoming.isNothing()) {
    if (isEmpty(slot(field)) && hasDefault(entry)) store(makeDefault(entry));
    return;
  }
  const Value value = converted(incoming, entry.type);
  if (typeNameOf(value) == typeName(entry.type)) {
    store(value);
  } else {
    log_.print(className_ + ":setProperties() - type mismatch, " + field + " expected " +
               typeName(entry.type) + ", actual is " + typeNameOf(value));
  }
}

}  // namespace app::data_model
