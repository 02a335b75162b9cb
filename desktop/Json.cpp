/*
 * Reads JSON through the SAX interface of nlohmann::json, with Builder making app values directly,
 * and writes it by converting a value to a Json tree that is then dumped. Errors found by the
 * callbacks leave as std::invalid_argument through the parser, so parseJson needs no status check.
 */
#include "desktop/Json.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/zint/zint_macro_auto.h"
#include "desktop/ShortName.h"

namespace desktop {
namespace {

using app::Value;
using Json = nlohmann::json;

/// Values are printed and destroyed by recursion, so their depth must be bounded.
constexpr std::size_t kMaxDepth = 100;

Value constantNamed(const Value& name) {
  if (!name.text()) throw std::invalid_argument(R"("const" takes a name)");
  const auto number = app::zint::numberOf(*name.text());
  if (!number) throw std::invalid_argument("unknown constant " + shortName(*name.text()));
  return *number;
}

// Keeps a stack of the containers still open. A container joins its parent only once it is closed,
// and the value added while the stack is empty becomes the result.
class Builder : public nlohmann::json_sax<Json> {
 public:
  explicit Builder(Constants constants) : constants_(constants) {}

  const Value& result() const { return result_; }

  bool null() override { return add({}); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  // The parser reports integers without a minus sign here. 9223372036854775807 still fits and
  // stays an integer; 9223372036854775808 does not and becomes text.
  bool number_unsigned(number_unsigned_t value) override {
    return add(std::in_range<std::int64_t>(value) ? Value(static_cast<std::int64_t>(value))
                                                  : std::to_string(value));
  }
  // An integer beyond 64 bits arrives as a float with its original digits. Digits and a minus
  // alone mean such an integer, kept as text to lose no precision; 1.5 and 1e3 hold other
  // characters and stay numbers.
  bool number_float(number_float_t value, const string_t& digits) override {
    return add(digits.find_first_not_of("-0123456789") == string_t::npos ? Value(digits) : value);
  }
  bool string(string_t& value) override { return add(std::move(value)); }
  // JSON text has no binary values, but the interface demands the method.
  bool binary(binary_t& /*value*/) override { return false; }

  bool start_array(std::size_t /*size*/) override { return open(Value::list()); }
  bool end_array() override { return add(close()); }
  bool start_object(std::size_t /*size*/) override { return open(Value::record()); }
  // Each level holds its own key, so a nested object cannot overwrite the name under which it will
  // itself be stored.
  bool key(string_t& name) override {
    open_.back().key = std::move(name);
    return true;
  }
  bool end_object() override {
    const Value record = close();
    // Only an object whose sole field is "const" is replaced. With a second field beside it, the
    // object stays a record.
    const bool isConstant = constants_ == Constants::Resolve && !record["const"].isNothing();
    return add(isConstant && record.fields().size() == 1 ? constantNamed(record["const"]) : record);
  }

  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const Json::exception& /*error*/) override {
    throw std::invalid_argument("not JSON (at byte " + std::to_string(position) + ")");
  }

 private:
  struct Open {
    Value container;
    std::string key;
  };

  // The check comes before the push: 100 containers may be open at once, and the 101st throws.
  bool open(Value container) {
    if (open_.size() == kMaxDepth) throw std::invalid_argument("nested too deeply");
    open_.push_back({std::move(container), ""});
    return true;
  }

  Value close() {
    // Taken before pop_back, which destroys the stack entry.
    Value container = open_.back().container;
    open_.pop_back();
    return container;
  }

  bool add(Value value) {
    if (open_.empty()) {
      result_ = std::move(value);
    } else if (open_.back().container.isList()) {
      open_.back().container.append(std::move(value));
    } else {
      open_.back().container.set(open_.back().key, std::move(value));
    }
    return true;
  }

  Constants constants_;
  std::vector<Open> open_;
  Value result_;
};

// Recurses once per level of nesting. Nothing leaves the Json at its default, null.
Json convert(const Value& value) {
  Json json;
  switch (value.kind()) {
    case Value::Kind::Nothing:
      break;
    case Value::Kind::Boolean:
      return value == Value(true);
    case Value::Kind::Integer:
      return *value.integer();
    case Value::Kind::Real:
      // A NaN, like an infinity, is dumped as null.
      return value.number().value_or(NAN);
    case Value::Kind::Text:
      return *value.text();
    case Value::Kind::List:
      json = Json::array();
      for (const Value& item : value.items()) json.push_back(convert(item));
      break;
    case Value::Kind::Record:
      json = Json::object();
      for (const auto& [name, field] : value.fields()) json[name] = convert(field);
      break;
  }
  return json;
}

}  // namespace

Value parseJson(std::string_view text, Constants constants) {
  // The parser would take a NUL for the end of its input.
  if (text.find('\0') != std::string_view::npos) throw std::invalid_argument("not JSON (it holds a NUL)");
  Builder builder(constants);
  Json::sax_parse(text, &builder);
  return builder.result();
}

// Too deep a nesting and an unknown constant also give nothing, since they throw the same type.
std::optional<Value> tryParseJson(std::string_view text, Constants constants) {
  try {
    return parseJson(text, constants);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

std::optional<std::string> toJson(const Value& value) {
  try {
    return convert(value).dump();
  } catch (const Json::type_error&) {
    return std::nullopt;
  }
}

}  // namespace desktop
