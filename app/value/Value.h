/// A decoded server record, or any part of one: nothing, a boolean, integer, real, text, list or record.
///
/// Lists and records are handles: a copy is the same object, and `const` protects the handle, not what it
/// holds. Reading something that is missing, or of another kind, gives nothing, so `a["b"]["c"].at(1)` needs
/// no checks on the way; writing to something of another kind does nothing. Never make a record hold itself.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

class Value {
 public:
  enum class Kind { Nothing, Boolean, Integer, Real, Text, List, Record };
  using Items = std::vector<Value>;
  using Fields = std::map<std::string, Value, std::less<>>;

  Value() = default;
  /// A template, so that a pointer is not taken for a boolean.
  Value(std::same_as<bool> auto boolean) : data_(boolean) {}
  Value(std::signed_integral auto integer) : data_(std::int64_t{integer}) {}
  Value(double real) : data_(real) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(const char* text) : data_(std::string(text)) {}
  static Value list(Items items = {});
  static Value record(Fields fields = {});

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNothing() const { return kind() == Kind::Nothing; }
  bool isList() const { return kind() == Kind::List; }
  bool isRecord() const { return kind() == Kind::Record; }

  std::optional<std::string> text() const;

  // The server sends its large numbers as text, so these read numeric text too.
  std::optional<double> number() const;
  /// A whole number only: for ids and codes.
  std::optional<std::int64_t> integer() const;
  /// One that also fits an int, as the design tables' ids do.
  std::optional<int> smallInteger() const;
  /// Any number, rounded down and held within 64 bits: for amounts and times.
  std::optional<std::int64_t> roundedDown() const;
  /// Likewise for a count of things: 0 in place of anything negative or unreadable.
  std::int64_t count() const;

  Value operator[](std::string_view field) const;
  /// Setting a field to nothing removes it.
  void set(std::string_view field, Value value) const;
  /// The fields as they are now.
  Fields fields() const;
  /// This record, or a new empty one in place of anything else.
  Value orEmptyRecord() const { return isRecord() ? *this : record(); }

  /// The length of a list. Its places count from 1.
  std::int64_t size() const;
  Value at(std::int64_t place) const;
  void setAt(std::int64_t place, Value value) const;
  void append(Value value) const;

  // These give the items as they are now: changing the list does not disturb a loop over them.
  Items items() const;
  /// As many as the count `claimed` says and the list has.
  Items firstItems(const Value& claimed) const;
  /// Those before the first item that is nothing.
  Items itemsBeforeGap() const;

  /// Lists and records are equal only to themselves. 1 equals 1.0, but not "1".
  bool operator==(const Value& other) const;

 private:
  Items* asList() const;
  Fields* asRecord() const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<Items>,
               std::shared_ptr<Fields>>
      data_;
};

}  // namespace app
