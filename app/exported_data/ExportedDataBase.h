/// What every exported table is made of: the map from key to row, and the cast that reads a row by a field
/// name or position known only at run time. All of it is constant data.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace app::exported_data {

class ExportedRow;

/// The inner rows of a cell that holds a list of records.
class ExportedRows {
 public:
  template <class Row>
  explicit ExportedRows(std::span<const Row> rows)
      : first_(rows.data()), size_(rows.size()), castAt_([](const void* first, std::size_t index) {
          return cast(static_cast<const Row*>(first)[index]);
        }) {}

  std::size_t size() const { return size_; }
  /// Like a span: from 0, and below size().
  ExportedRow operator[](std::size_t index) const;

 private:
  const void* first_;
  std::size_t size_;
  ExportedRow (*castAt_)(const void*, std::size_t);
};

using Absent = std::monostate;
using Cell = std::variant<Absent, int, double, std::string_view, std::span<const int>,
                          std::span<const double>, std::span<const std::string_view>, ExportedRows>;

/// One entry of a schema. Its place in the schema is the field's position.
struct Field {
  std::string_view name;
  Cell (*read)(const void* row);
};

/// The one schema of a record type.
struct Schema {
  std::span<const Field> key2idx;
  Cell (*readByName)(const void* row, std::string_view name);
};

/// A row linked to its schema. It refers to the row and copies nothing.
class ExportedRow {
 public:
  constexpr ExportedRow(const void* row, const Schema& schema) : row_(row), schema_(&schema) {}

  Cell operator[](std::string_view name) const { return schema_->readByName(row_, name); }

  /// Positions count from 1.
  Cell operator[](int position) const {
    if (position < 1 || position > std::ssize(schema_->key2idx)) return Absent{};
    return schema_->key2idx[position - 1].read(row_);
  }

 private:
  const void* row_;
  const Schema* schema_;
};

inline ExportedRow ExportedRows::operator[](std::size_t index) const { return castAt_(first_, index); }

namespace ExportedDataBase {

template <class T>
Cell toCell(const T& value) {
  if constexpr (std::is_constructible_v<Cell, T>) {
    return value;
  } else {
    return ExportedRows(value);
  }
}

template <class T>
Cell toCell(const std::optional<T>& value) {
  return value ? Cell(*value) : Cell();
}

/// The schema entry that reads `member` of a `Row`.
template <class Row, auto member>
constexpr Field field(std::string_view name) {
  return {name, [](const void* row) { return toCell(static_cast<const Row*>(row)->*member); }};
}

/// Unrolled when it is compiled, so that each name is compared as a constant and each cell read in place.
template <const auto& key2idx, std::size_t index = 0>
Cell readByName(const void* row, std::string_view name) {
  if constexpr (index == std::size(key2idx)) {
    return Absent{};
  } else {
    constexpr Field candidate = key2idx[index];
    return name == candidate.name ? candidate.read(row) : readByName<key2idx, index + 1>(row, name);
  }
}

/// The cast of one record type. `key2idx` is a constant array of its fields, in column order.
template <class Row, const auto& key2idx>
auto createCastFunc() {
  static constexpr Schema schema{key2idx, readByName<key2idx>};
  return [](const Row& row) { return ExportedRow(&row, schema); };
}

}  // namespace ExportedDataBase

/// The read-only map from key to row. Iterating it gives the rows in key order.
template <class Row, class Key = int>
class ExportedTable {
 public:
  /// `keys` ascend, one for each row.
  constexpr ExportedTable(std::span<const Key> keys, std::span<const Row> rows) : keys_(keys), rows_(rows) {}

  /// The row under `key`, or null.
  const Row* find(Key key) const {
    if constexpr (std::is_integral_v<Key>) {
      // Most tables have no gaps, so the row stands as far from the first as its key does.
      const auto place = static_cast<std::uint64_t>(std::int64_t{key} - firstKey_);
      if (place < keys_.size() && keys_[place] == key) return &rows_[place];
    }
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    return found != keys_.end() && *found == key ? &rows_[found - keys_.begin()] : nullptr;
  }

  /// `row` must be a row of this table, not a copy.
  Key keyOf(const Row& row) const { return keys_[&row - rows_.data()]; }

  std::size_t size() const { return rows_.size(); }
  const Row* begin() const { return rows_.data(); }
  const Row* end() const { return rows_.data() + rows_.size(); }

 private:
  std::span<const Key> keys_;
  std::span<const Row> rows_;
  Key firstKey_ = keys_.empty() ? Key{} : keys_.front();
};

}  // namespace app::exported_data
