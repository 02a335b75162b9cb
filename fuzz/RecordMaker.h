/// Makes server records from a fuzzer's bytes: mostly of the protocol's shapes, but with anything anywhere.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "app/value/Value.h"

namespace fuzz {

class RecordMaker {
 public:
  explicit RecordMaker(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool isSpent() const { return bytes_.empty(); }
  /// From 0 to `count` - 1; always 0 once the bytes are spent.
  std::size_t choose(std::size_t count);

  std::int64_t integer();
  std::string text();
  /// The record of a notification, or the value of a field, by its name. A name that ends in "[]" is a list.
  app::Value make(std::string name, int depth = 0);

 private:
  app::Value anything(int depth);
  app::Value list(const std::string& itemName, int depth);

  std::span<const std::uint8_t> bytes_;
};

}  // namespace fuzz
