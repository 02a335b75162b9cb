/// What the jump and lottery models have in common. Each is built from a record, keeps its values as they
/// came, and takes a default for a field that is missing or false.
#pragma once

#include <memory>
#include <vector>

#include "app/value/Value.h"

namespace app::data_model {

/// Gives `Model` one shared instance, built from an empty record, to stand in where there is no record.
template <class Model>
class WithEmptyDataModel {
 public:
  /// Nothing guards it against setters: what is set on it, every later user sees.
  static const std::shared_ptr<Model>& getEmptyDataModel() {
    static const auto empty = std::make_shared<Model>(Value::record());
    return empty;
  }

  /// True for that instance alone, not for another model with the same values.
  bool isEmptyDataModel() const { return this == getEmptyDataModel().get(); }
};

inline Value fieldOr(const Value& record, std::string_view field, const Value& fallback) {
  Value value = record[field];
  return value.isNothing() || value == Value(false) ? fallback : value;
}

template <class Model>
using ModelList = std::shared_ptr<std::vector<std::shared_ptr<Model>>>;

/// A model for each record, up to the list's first gap.
template <class Model>
ModelList<Model> makeModelList(const Value& records) {
  auto models = std::make_shared<std::vector<std::shared_ptr<Model>>>();
  for (const Value& record : records.itemsBeforeGap()) models->push_back(std::make_shared<Model>(record));
  return models;
}

}  // namespace app::data_model
