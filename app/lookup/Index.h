/// An index over a table's rows. Make it a function-local static, so that it is built once, on first use:
///
///     static const Index byId(GoodsInfo, &GoodsInfoRow::Id);
///     static const Index byPlace(Table, [](const TableRow& row) { return std::tuple(row.a, row.b); });
#pragma once

#include <functional>
#include <map>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/exported_data/ExportedDataBase.h"

namespace app::lookup {

template <class Row, class Key>
class Index {
 public:
  template <class RowKey, class KeyOf>
  Index(const exported_data::ExportedTable<Row, RowKey>& table, KeyOf keyOf) {
    for (const Row& row : table) rows_[std::invoke(keyOf, row)].push_back(&row);
  }

  /// Every row that has `key`, in the table's order.
  std::span<const Row* const> all(const Key& key) const {
    const auto found = rows_.find(key);
    if (found == rows_.end()) return {};
    return found->second;
  }

  /// The first row that has `key`, or null.
  const Row* find(const Key& key) const {
    const auto rows = all(key);
    return rows.empty() ? nullptr : rows.front();
  }

 private:
  using Rows = std::vector<const Row*>;
  static constexpr bool kHashable = std::is_default_constructible_v<std::hash<Key>>;

  std::conditional_t<kHashable, std::unordered_map<Key, Rows>, std::map<Key, Rows>> rows_;
};

template <class Row, class RowKey, class KeyOf>
Index(const exported_data::ExportedTable<Row, RowKey>&, KeyOf)
    -> Index<Row, std::remove_cvref_t<std::invoke_result_t<KeyOf, const Row&>>>;

}  // namespace app::lookup
