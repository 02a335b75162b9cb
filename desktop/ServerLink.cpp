/*
 * Keeps subscriptions in two maps, by number and by name, and lets notify() find both by name. A
 * directly bound name takes precedence; otherwise the name must be a known constant.
 */
#include "desktop/ServerLink.h"

#include <utility>

#include "app/zint/zint_macro_auto.h"
#include "desktop/Json.h"

namespace desktop {

using app::Value;

void ServerLink::reg_ntf(int id, app::platform::RecordHandler fn) { numbered_[id].add(this, std::move(fn)); }

// Text that does not parse gives Nothing, not an exception.
Value ServerLink::parse_zint_MailUserData(const Value& bytes) const {
  const Value data = tryParseJson(bytes.text().value_or(""), Constants::Resolve).value_or(Value());
  data.set("mailuserdataunion", data["mailuserdataunion"].orEmptyRecord());
  return data.isRecord() ? data : Value();
}

void ServerLink::bindNotify(const std::string& name, app::platform::RecordHandler fn) {
  named_[name].add(this, std::move(fn));
}

bool ServerLink::notify(const std::string& name, const Value& record) const {
  if (named_.contains(name)) {
    named_.at(name).notify(record);
    return true;
  }
  const auto id = app::zint::numberOf(name);
  // A known name ending in "_NTF" counts as delivered even without a subscriber.
  if (!id || !name.ends_with("_NTF")) return false;
  if (numbered_.contains(*id)) numbered_.at(*id).notify(record);
  return true;
}

}  // namespace desktop
