/*
 * Implements Value on top of the variant `data_`, whose alternatives must keep the order of Kind
 * because kind() is a cast of the index. List and record methods reach their shared container
 * through asList() and asRecord(), where null means another kind and leads to an empty answer or
 * no write. The numeric readers build on integer() and number(), which leave texts to the
 * NumericText parsers.
 */
#include "app/value/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/value/NumericText.h"

namespace app {

Value Value::list(Items items) {
  Value value;
  value.data_ = std::make_shared<Items>(std::move(items));
  return value;
}

Value Value::record(Fields fields) {
  // Keeps the same rule as set(): a field that is nothing is not stored. Lists do keep such items,
  // since their places matter.
  std::erase_if(fields, [](const auto& field) { return field.second.isNothing(); });
  Value value;
  value.data_ = std::make_shared<Fields>(std::move(fields));
  return value;
}

std::optional<std::string> Value::text() const {
  if (const auto* text = std::get_if<std::string>(&data_)) return *text;
  return std::nullopt;
}

std::optional<double> Value::number() const {
  if (const auto* integer = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*integer);
  // NaN reads as nothing, but an infinity passes through to the caller.
  if (const auto* real = std::get_if<double>(&data_); real && !std::isnan(*real)) return *real;
  if (const auto* text = std::get_if<std::string>(&data_)) return parseNumber(*text);
  return std::nullopt;
}

std::optional<std::int64_t> Value::integer() const {
  if (const auto* integer = std::get_if<std::int64_t>(&data_)) return *integer;
  if (const auto* real = std::get_if<double>(&data_)) return wholeNumber(*real);
  if (const auto* text = std::get_if<std::string>(&data_)) return parseInteger(*text);
  return std::nullopt;
}

std::optional<int> Value::smallInteger() const {
  const auto whole = integer();
  // 3000000000 gives nothing here instead of wrapping round to a negative id.
  if (!whole || !std::in_range<int>(*whole)) return std::nullopt;
  return static_cast<int>(*whole);
}

std::optional<std::int64_t> Value::roundedDown() const {
  // Whole numbers return here exactly; through number() those beyond 2^53 could be rounded.
  if (const auto whole = integer()) return whole;
  const auto real = number();
  if (!real) return std::nullopt;
  using Limits = std::numeric_limits<std::int64_t>;
  // -2.5 becomes -3. When the floor does not fit, as with 1e30 or an infinity, the sign picks the
  // end of the range.
  return wholeNumber(std::floor(*real)).value_or(*real < 0 ? Limits::min() : Limits::max());
}

// -4 and "abc" both count as 0, and 2.7 as 2.
std::int64_t Value::count() const { return std::max<std::int64_t>(roundedDown().value_or(0), 0); }

Value Value::operator[](std::string_view field) const {
  const Fields* fields = asRecord();
  if (!fields) return {};
  const auto found = fields->find(field);
  return found == fields->end() ? Value() : found->second;
}

void Value::set(std::string_view field, Value value) const {
  Fields* fields = asRecord();
  if (!fields) return;
  if (value.isNothing()) {
    fields->erase(std::string(field));
  } else {
    fields->insert_or_assign(std::string(field), std::move(value));
  }
}

Value::Fields Value::fields() const { return asRecord() ? *asRecord() : Fields(); }

std::int64_t Value::size() const { return asList() ? std::ssize(*asList()) : 0; }

Value Value::at(std::int64_t place) const {
  // size() is 0 for anything but a list, so the range check also keeps asList() from being
  // dereferenced when null. Place 1 is index 0.
  return place >= 1 && place <= size() ? (*asList())[place - 1] : Value();
}

void Value::setAt(std::int64_t place, Value value) const {
  if (place >= 1 && place <= size()) (*asList())[place - 1] = std::move(value);
}

void Value::append(Value value) const {
  if (Items* items = asList()) items->push_back(std::move(value));
}

Value::Items Value::items() const { return asList() ? *asList() : Items(); }

Value::Items Value::firstItems(const Value& claimed) const {
  const Items* all = asList();
  if (!all) return {};
  // A claim of 5 on a list of 3 gives 3 items. count() is never negative, so the end cannot fall
  // before the beginning.
  return {all->begin(), all->begin() + std::min(claimed.count(), size())};
}

Value::Items Value::itemsBeforeGap() const {
  Items before = items();
  // Works on a copy, so the list itself stays whole: [7, nothing, 9] gives [7]. With no gap, find
  // returns the end and nothing is erased.
  before.erase(std::find(before.begin(), before.end(), Value()), before.end());
  return before;
}

bool Value::operator==(const Value& other) const {
  const bool integerAndReal = (kind() == Kind::Integer && other.kind() == Kind::Real) ||
                              (kind() == Kind::Real && other.kind() == Kind::Integer);
  // The variant would call different alternatives unequal, so mixed numbers are compared as
  // integers: 1.0 reads as 1 and matches, while 1.5 reads as nothing and matches no integer.
  return integerAndReal ? integer() == other.integer() : data_ == other.data_;
}

// The shared pointer's constness does not extend to the container, which is how the const setters
// can change it. The pointer stays owned by the handles and must not outlive them.
Value::Items* Value::asList() const {
  const auto* items = std::get_if<std::shared_ptr<Items>>(&data_);
  return items ? items->get() : nullptr;
}

Value::Fields* Value::asRecord() const {
  const auto* fields = std::get_if<std::shared_ptr<Fields>>(&data_);
  return fields ? fields->get() : nullptr;
}

}  // namespace app
