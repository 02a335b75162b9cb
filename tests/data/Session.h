/// An initialised data centre on a test platform, fed as the server feeds it.
#pragma once

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/data/DataCenter.h"
#include "app/value/Describe.h"
#include "tests/support/TestPlatform.h"

namespace app::test {

struct Session : testing::Test, TestPlatform {
  Session() {
    services.add<platform::NetworkService>(server);
    services.add<platform::PushService>(reminders);
    center.init();
    log.lines.clear();
  }

  /// Answers the record, for checks on what is kept.
  Value send(const std::string& name, const Value& record) const {
    EXPECT_TRUE(server.notify(name, record)) << "no such notification: " << name;
    return record;
  }

  Value sendJson(const std::string& name, std::string_view text) const { return send(name, json(text)); }

  bool logged(const std::string& line) const { return std::ranges::count(log.lines, line) > 0; }

  /// That field of each record, as in "1 2 3".
  static std::string column(const std::vector<Value>& records, std::string_view field) {
    std::string text;
    for (const Value& record : records) text += (text.empty() ? "" : " ") + describe(record[field]);
    return text;
  }

  data::DataCenter center{platform};
};

}  // namespace app::test
