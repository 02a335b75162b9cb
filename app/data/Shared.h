/// The lists and maps that data modules hand out. A module starts a new one where it replaces the content, so
/// a reader who holds the old one goes on seeing the old content.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/value/Value.h"

namespace app::data {

using RecordList = std::shared_ptr<std::vector<Value>>;
using RecordMap = std::shared_ptr<std::map<std::int64_t, Value>>;

inline RecordList newRecordList(std::vector<Value> records = {}) {
  return std::make_shared<std::vector<Value>>(std::move(records));
}

inline RecordMap newRecordMap() { return std::make_shared<RecordMap::element_type>(); }

/// What `map` holds under `key`, or else an empty value: nothing, null or 0.
template <class Map, class Key>
typename Map::mapped_type valueAt(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

/// Stores `value` under an id that the server sent. Without a usable id there is no place for it.
inline void storeUnder(std::map<std::int64_t, Value>& map, const Value& id, const Value& value) {
  if (const auto key = id.integer()) map[*key] = value;
}

/// The first of `records` whose `field` is `value`, or nothing. A missing field matches no value.
inline Value firstWith(const std::vector<Value>& records, std::string_view field, const Value& value) {
  if (value.isNothing()) return {};
  for (const Value& record : records) {
    if (record[field] == value) return record;
  }
  return {};
}

}  // namespace app::data
